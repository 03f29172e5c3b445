/*
 * Checks how a Christmas level turns tip events into its help action. The fixture loads a small
 * test level from the test data and broadcasts the popup events through the shared EventCenter,
 * while the level's two counters record what reached it. One test covers which sequences of events
 * run the help action, the other that a switched-off level leaves no listener behind for its
 * successor.
 */
#include "game/levels/christmas/ChristBaseLevel.h"

#include <gtest/gtest.h>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/play/LevelServices.h"

// A Christmas level whose help action counts its runs.
class ChristTestLevel : public ChristBaseLevel {
  ZN_COMPONENT(ChristTestLevel, ChristBaseLevel)
 public:
  void OnTipsDialogShow() override { ++shows; }
  void OnTipsDialogCloseWithTipsUsed() override { ++helps; }
  int shows = 0;
  int helps = 0;
};
ZN_REGISTER(ChristTestLevel)

namespace {

class ChristBaseLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::InstallEngine();
    zn::World::Get().Reset();
    EventCenter::Clear();
    LevelServices::Install(nullptr);
    zn::Resources::SetRoot(std::string(ZN_TEST_DATA) + "/christmas");
  }
  // World, event listeners and resource root are global, so they are put back here; otherwise
  // later tests would load from the test data folder.
  void TearDown() override {
    zn::World::Get().Reset();
    EventCenter::Clear();
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  }
  ChristTestLevel* Make() {
    auto t = zn::Resources::LoadTemplate("ChristTestLevel");
    EXPECT_TRUE(t);
    // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used where a value is
    // returned, so a failed load leaves here with null and callers check it.
    if (!t) return nullptr;
    zn::GameObject* g = zn::Instantiate(t, nullptr);
    Frames(1);
    return g->GetComponent<ChristTestLevel>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) zn::World::Get().Step(1.f / 60, 1.f / 60);
  }
  // The tip button's sequence: the popup opens, a tip is spent (or not), the popup closes.
  void TipSequence(bool tipSpent) {
    EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
    if (tipSpent) EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
    EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  }
};

TEST_F(ChristBaseLevelTest, ASpentTipRunsTheHelpActionOnceWhenThePopupCloses) {
  ChristTestLevel* level = Make();
  ASSERT_NE(level, nullptr);
  TipSequence(false);
  EXPECT_EQ(level->shows, 1);
  EXPECT_EQ(level->helps, 0) << "no tip was spent: the get-tips popup closed";
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 1);  // a reward is no spent tip
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  EXPECT_EQ(level->helps, 0);
  TipSequence(true);
  EXPECT_EQ(level->helps, 1);
  // Closing the popup uses up the flag, which is why the second close below leaves helps at 1.
  EXPECT_FALSE(level->_isTipsUsed);
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  EXPECT_EQ(level->helps, 1) << "once per spent tip";
}

TEST_F(ChristBaseLevelTest, AReplacedLevelStopsListeningAndTheNewOneListens) {
  ChristTestLevel* first = Make();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::OnTipsDialogClose), 1u);
  first->gameObject()->SetActive(false);
  // Checked before Destroy, so deactivating alone must remove the listener.
  EXPECT_FALSE(EventCenter::HasEntry(UtilsEventType::OnTipsDialogClose));
  zn::GameObject::Destroy(first->gameObject());
  ChristTestLevel* second = Make();
  EXPECT_EQ(EventCenter::ListenerCount(UtilsEventType::OnTipNumModify), 1u);
  TipSequence(true);
  EXPECT_EQ(second->helps, 1);
}

}  // namespace
