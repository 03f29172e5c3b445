/*
 * Checks the press triggers event by event: taps, holds, taps in quick succession, and the trigger
 * that joins the last two. The tests hook lambdas to a trigger on a 200-unit button and count the
 * calls. Long presses and multi-taps are latched: once reported, they stay silent until
 * ResetFinish(). Bounds are tested to the frame, so the counts must stay exact, including the 2
 * frames a Tap takes by itself.
 */
#include <gtest/gtest.h>

#include "game/interaction/PressTriggers.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class PointerTriggersTest : public InteractionScene {
 public:
  template <class T>
  T* Trigger(Vec2 pos = {0, 0}) {
    GameObject* g = Element("Btn", canvas, pos, {200, 200});
    return g->AddComponent<T>();
  }
  struct Counts {
    int down = 0, up = 0, click = 0;
  };
  // The lambdas hold a reference to c, so the Counts must live as long as the trigger can still
  // raise events.
  void Watch(CustomEventTrigger* t, Counts& c) {
    t->onPointerDown += [&c](PointerEventData&) { ++c.down; };
    t->onPointerUp += [&c](PointerEventData&) { ++c.up; };
    t->onPointerClick += [&c](PointerEventData&) { ++c.click; };
  }
};

TEST_F(PointerTriggersTest, TapIsAPressOfAtMostPointTwoSeconds) {
  struct Case {
    int frames;
    int clicks;
  };
  // 12 frames = 0.2 s (inclusive bound), 13 frames = 0.217 s.
  for (Case tc : {Case{1, 1}, Case{12, 1}, Case{13, 0}, Case{60, 0}}) {
    SCOPED_TRACE(tc.frames);
    auto* t = Trigger<CustomEventTrigger>();
    Frame();
    Counts c;
    Watch(t, c);
    Press({0, 0}, tc.frames);
    EXPECT_EQ(c.down, 1);
    EXPECT_EQ(c.up, 1);
    EXPECT_EQ(c.click, tc.clicks);
    EXPECT_FALSE(t->isPress());
    GameObject::Destroy(t->gameObject());
    Frame();
  }
}

TEST_F(PointerTriggersTest, EveryNotificationReachesItsSlot) {
  auto* t = Trigger<CustomEventTrigger>();
  std::string log;
  t->onInitializePotentialDrag += [&](PointerEventData&) { log += "init "; };
  t->onBeginDrag += [&](PointerEventData&) { log += "begin "; };
  t->onDrag += [&](PointerEventData&) { log += "drag "; };
  t->onEndDrag += [&](PointerEventData&) { log += "end "; };
  t->onDrop += [&](PointerEventData&) { log += "drop "; };
  t->onPointerEnter += [&](PointerEventData&) { log += "enter "; };
  Frame();
  // The release is still over the button, so it receives its own drop, before the end of the drag.
  // The first move gives both begin and drag, the second only drag.
  Drag({0, 0}, {60, 0}, 2);
  EXPECT_EQ(log, "enter init begin drag drag drop end ");
  EXPECT_EQ(t->rectTransform(), t->gameObject()->rectTransform());
}

TEST_F(PointerTriggersTest, LongPressFiresWhileHeldAndLatchesUntilReset) {
  auto* t = Trigger<LongPressEventTrigger>();
  int longPresses = 0;
  t->onLongPress += [&] { ++longPresses; };
  Counts c;
  Watch(t, c);
  Frame();
  Down({0, 0});
  Frame();   // press delivered
  Frame(119);
  EXPECT_EQ(longPresses, 0);
  Frame();   // 2 s after the press, finger still down
  EXPECT_EQ(longPresses, 1);
  EXPECT_TRUE(t->isPress());
  Up({0, 0});
  Frame();
  EXPECT_EQ(c.click, 0) << "a hold is not a tap";
  Press({0, 0}, 180);
  EXPECT_EQ(longPresses, 1) << "latched";

  // A reset while the finger is down restarts the count from the reset.
  Down({0, 0});
  Frame(60);
  // 59 frames have run since the press was delivered. Counted from the press, the report would
  // come 61 frames from here, so the 119 silent frames show that the reset is the new start.
  t->ResetFinish();
  Frame(119);
  EXPECT_EQ(longPresses, 1);
  Frame();
  EXPECT_EQ(longPresses, 2);
  Up({0, 0});
  Frame();
}

TEST_F(PointerTriggersTest, MultiTapWindowDropsTapsStrictlyOlderThanTwoSeconds) {
  auto* t = Trigger<MultClickEventTrigger>();
  std::string order;
  t->onPointerClick += [&](PointerEventData&) { order += "level "; };
  int reports = 0;
  t->onMultClick += [&] { ++reports; order += "mult "; };
  Frame();
  // Taps at 0, 1.5, 3.0 s: the first is forgotten at 3.0; a fourth at 3.4 reports (1.5, 3.0, 3.4).
  Tap({0, 0});       // t0
  Frame(88);         // t0 + 1.5 s = 90 frames after the first press
  Tap({0, 0});
  Frame(88);
  Tap({0, 0});
  EXPECT_EQ(reports, 0);
  // With the tap's own 2 frames this makes 24, or 0.4 s. At 3.4 s the window reaches back to 1.4
  // s, so the tap at 1.5 s still counts.
  Frame(22);
  Tap({0, 0});
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(order, "level level level level mult ") << "the trigger's own handler runs after the level's";
  Tap({0, 0});
  EXPECT_EQ(reports, 1) << "latched";
  // Forgets the earlier taps as well as the latch: three new ones are needed, though the last were
  // only frames ago.
  t->ResetFinish();
  Tap({0, 0});
  Tap({0, 0});
  EXPECT_EQ(reports, 1);
  Tap({0, 0});
  EXPECT_EQ(reports, 2);
}

TEST_F(PointerTriggersTest, MultiTapCountsATapExactlyTwoSecondsOld) {
  auto* t = Trigger<MultClickEventTrigger>();
  int reports = 0;
  t->onMultClick += [&] { ++reports; };
  Frame();
  Tap({0, 0});
  // 58 frames plus the 2 of a tap make 60, so the third tap comes exactly 120 frames after the
  // first, and the bound is inclusive.
  Frame(58);
  Tap({0, 0});   // 1 s later
  Frame(58);
  Tap({0, 0});   // exactly 2 s after the first
  EXPECT_EQ(reports, 1);
}

TEST_F(PointerTriggersTest, SlowPressesNeverCountTowardsAMultiTap) {
  auto* t = Trigger<MultClickEventTrigger>();
  int reports = 0;
  t->onMultClick += [&] { ++reports; };
  Frame();
  // 14 frames are 0.233 s, over the 0.2 s limit, so none of these presses is a tap.
  for (int i = 0; i < 4; ++i) Press({0, 0}, 14);
  EXPECT_EQ(reports, 0);
}

TEST_F(PointerTriggersTest, LongPressAndMultiTapAreIndependentOnOneElement) {
  auto* t = Trigger<LongPressClickEventTrigger>();
  int longs = 0, mults = 0;
  t->onLongPress += [&] { ++longs; };
  t->onMultClick += [&] { ++mults; };
  Frame();
  // 130 frames are about 2.17 s: enough for a long press and too long for a tap, so a hold does
  // not feed the tap count.
  Press({0, 0}, 130);
  Tap({0, 0});
  Tap({0, 0});
  Tap({0, 0});
  Press({0, 0}, 130);
  for (int i = 0; i < 3; ++i) Tap({0, 0});
  EXPECT_EQ(longs, 1);
  EXPECT_EQ(mults, 1);
  // One call opens both latches.
  t->ResetFinish();
  Press({0, 0}, 130);
  for (int i = 0; i < 3; ++i) Tap({0, 0});
  EXPECT_EQ(longs, 2);
  EXPECT_EQ(mults, 2);
}

TEST_F(PointerTriggersTest, TemplateFieldsAndMethodsAreRegistered) {
  const TypeInfo* type = TypeRegistry::Get().Find("LongPressClickEventTrigger");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindMethod("ResetFinish"), nullptr);
  LongPressClickEventTrigger t;
  struct Names : FieldVisitor {
    std::vector<std::string> names;
    void Visit(const char* n, const FieldRef&) override { names.push_back(n); }
  } names;
  t.Fields(names);
  for (const char* want : {"onBeginDrag", "onUpdateSelected", "pointDownTime", "isPress", "pressTriggerTime",
                           "_needClickCount", "_maxClickDeltaTime", "onLongPress", "onMultClick"})
    EXPECT_NE(std::find(names.names.begin(), names.names.end(), want), names.names.end()) << want;
  // The timings and tap counts in the tests above rest on these defaults.
  EXPECT_FLOAT_EQ(t.pressTriggerTime, 2);
  EXPECT_EQ(t._needClickCount, 3);
  EXPECT_EQ(t._maxClickDeltaTime, 2);
}

}  // namespace
}  // namespace zn::test
