/*
 * Tests the table that maps an event code to an ordered list of listeners, each a target with a
 * method or a plain function. The first listener added fixes the event's signature, and later
 * adds, removes and broadcasts must match it until the entry is empty and disappears. Test
 * listeners append a label to a shared log, so one comparison shows who ran, in which order and
 * with what argument. The table is static, so the fixture clears it around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/app/EventCenter.h"

namespace {

// Logs its label, the method and the argument, such as "a.tip3" for OnTip(3) on "a", so that two
// targets or two methods can be told apart.
struct Listener {
  std::vector<std::string>* log;
  std::string label;
  void OnNext() { log->push_back(label + ".next"); }
  void OnTip(int n) { log->push_back(label + ".tip" + std::to_string(n)); }
  void OnOtherTip(int n) { log->push_back(label + ".other" + std::to_string(n)); }
};

// A plain function has no object to hold a log, so it writes through this pointer, which SetUp
// aims at the current test's log.
std::vector<std::string>* gStaticLog = nullptr;
void StaticNext() { gStaticLog->push_back("static.next"); }

class EventCenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EventCenter::Clear();
    gStaticLog = &log;
  }
  // The test's own listeners are locals and already gone by now, so the table must drop its
  // pointers to them before anything is broadcast again.
  void TearDown() override { EventCenter::Clear(); }
  std::vector<std::string> log;
};

// Returns the text of an EventCenterError thrown by f, or "<no error>" if f returns normally.
// Other exceptions pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const EventCenterError& e) {
    return e.what();
  }
  return "<no error>";
}

TEST_F(EventCenterTest, BroadcastWithoutListenersDoesNothing) {
  EXPECT_NO_THROW(EventCenter::Broadcast(UtilsEventType::NextLevel));
  EXPECT_NO_THROW(EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 3));
  // Broadcasting to an event without listeners does not create an entry for it.
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::NextLevel));
}

TEST_F(EventCenterTest, ListenersRunInRegistrationOrder) {
  Listener a{&log, "a"}, b{&log, "b"};
  // Added as b, static, a, so the expected order cannot come from sorting by label.
  EventCenter::AddListener(UtilsEventType::NextLevel, &b, &Listener::OnNext);
  EventCenter::AddListener(UtilsEventType::NextLevel, &StaticNext);
  EventCenter::AddListener(UtilsEventType::NextLevel, &a, &Listener::OnNext);
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  EXPECT_EQ(log, (std::vector<std::string>{"b.next", "static.next", "a.next"}));
}

TEST_F(EventCenterTest, SignatureMismatchesRaiseTheirTexts) {
  Listener a{&log, "a"};
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnTip);

  EXPECT_EQ(ErrorOf([&] { EventCenter::AddListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnNext); }),
            "尝试为事件OnTipNumModify添加不同类型的委托，当前事件所对应的委托是void(int)，要添加的委托类型为void()");
  EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(UtilsEventType::OnTipNumModify); }),
            "广播事件错误：事件OnTipNumModify对应委托具有不同的类型");
  // C++ would convert a bool to int, but the event table compares the types exactly and refuses
  // it.
  EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(UtilsEventType::OnTipNumModify, true); }),
            "广播事件错误：事件OnTipNumModify对应委托具有不同的类型");
  EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnNext); }),
            "移除监听错误：尝试为事件OnTipNumModify移除不同类型的委托，当前委托类型为void(int)，要移除的委托类型为void()");
  // An event with no entry gives a different error from one whose listener has another signature.
  EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(UtilsEventType::NextLevel, &a, &Listener::OnNext); }),
            "移除监听错误：没有事件码NextLevel");
  EXPECT_TRUE(log.empty()) << "a failed broadcast calls nobody";

  // The table is unchanged: the int listener is still there and still called.
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::OnTipNumModify), 1u);
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::NextLevel));
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -2);
  EXPECT_EQ(log, (std::vector<std::string>{"a.tip-2"}));
}

TEST_F(EventCenterTest, RemoveMatchesTargetAndMethodAndDropsEmptyEntry) {
  Listener a{&log, "a"}, b{&log, "b"};
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnTip);
  // The same listener may be added twice; it is then kept, called and removed as two.
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnTip);
  EventCenter::AddListener(UtilsEventType::OnTipNumModify, &b, &Listener::OnTip);
  // Neither another target nor another method of the same target matches.
  EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &b, &Listener::OnOtherTip);
  Listener c{&log, "c"};
  // The signature fits but this target was never added, so nothing is removed and no error is
  // raised.
  EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &c, &Listener::OnTip);
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::OnTipNumModify), 3u);

  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"a.tip1", "a.tip1", "b.tip1"}));

  EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &b, &Listener::OnTip);
  // Takes off only one of the two equal entries: of three listeners, removing b and one a leaves
  // one.
  EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnTip);
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::OnTipNumModify), 1u);
  EventCenter::RemoveListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnTip);
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::OnTipNumModify));
  log.clear();
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 1);
  EXPECT_TRUE(log.empty());
  // With the entry gone, a no-argument listener may take the event.
  EXPECT_NO_THROW(EventCenter::AddListener(UtilsEventType::OnTipNumModify, &a, &Listener::OnNext));
}

TEST_F(EventCenterTest, StaticOperationsCompareEqual) {
  EventCenter::AddListener(UtilsEventType::NextLevel, &StaticNext);
  EventCenter::RemoveListener(UtilsEventType::NextLevel, &StaticNext);
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::NextLevel));
}

// Edits the list of the very event that is calling it, by taking itself off and adding "late".
struct SelfEditing {
  std::vector<std::string>* log;
  Listener* late;
  void OnNext() {
    log->push_back("editor");
    EventCenter::RemoveListener(UtilsEventType::NextLevel, this, &SelfEditing::OnNext);
    EventCenter::AddListener(UtilsEventType::NextLevel, late, &Listener::OnNext);
  }
};

TEST_F(EventCenterTest, BroadcastUsesTheListAsItStoodAtTheStart) {
  Listener late{&log, "late"}, after{&log, "after"};
  SelfEditing editor{&log, &late};
  EventCenter::AddListener(UtilsEventType::NextLevel, &editor, &SelfEditing::OnNext);
  EventCenter::AddListener(UtilsEventType::NextLevel, &after, &Listener::OnNext);
  // The broadcast starts with editor and after. The editor changes the table to after and late,
  // yet this round still calls "after" and does not call "late"; the next round uses the changed
  // list.
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  EXPECT_EQ(log, (std::vector<std::string>{"editor", "after.next"}));
  log.clear();
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  EXPECT_EQ(log, (std::vector<std::string>{"after.next", "late.next"}));
}

struct Thrower {
  void OnNext() { throw std::runtime_error("listener failed"); }
};

TEST_F(EventCenterTest, ListenerFailureStopsTheBroadcast) {
  Listener a{&log, "a"};
  Thrower t;
  EventCenter::AddListener(UtilsEventType::NextLevel, &t, &Thrower::OnNext);
  EventCenter::AddListener(UtilsEventType::NextLevel, &a, &Listener::OnNext);
  // The listener's own exception reaches the broadcaster unchanged, and "a", registered behind it,
  // is not called.
  EXPECT_THROW(EventCenter::Broadcast(UtilsEventType::NextLevel), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

}  // namespace
