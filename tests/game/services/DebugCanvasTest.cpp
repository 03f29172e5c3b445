/*
 * Tests the debug panel: that it is made only when the debug setting is on, that pause
 * notifications bring it up, and that its buttons change the player's data. Each test sets
 * AppSetting::debug first and then calls ShowDebug, which returns the panel or null. The panel
 * object can exist while its content is hidden, so the tests look at the content. The debug
 * setting, the pause counter, the event listeners and the preferences folder are static, so the
 * fixture resets them around every test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/app/AppSetting.h"
#include "game/app/EventCenter.h"
#include "game/app/UtilsEventType.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserModel.h"
#include "game/services/DebugCanvas.h"

namespace {

class DebugCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    dir_ = (std::filesystem::temp_directory_path() / ("zn-debugcanvas-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir_);
    // The preferences folder is shared by the whole process, so the earlier one is remembered and
    // set again in TearDown.
    previousDir_ = zn::Prefs::dataDir();
    zn::Prefs::SetDataDir(dir_);
    // The counter is static; a count left over from another test would shift the fifth
    // notification.
    DebugCanvas::pausedCount = 0;
  }
  void TearDown() override {
    AppSetting::debug = false;
    zn::World::Get().Reset();
    // Drops the listeners as well, one of which refers to a local variable of a finished test.
    EventCenter::Clear();
    ConfigManager::Reset();
    zn::Prefs::DeleteAll();
    zn::Prefs::SetDataDir(previousDir_);
    std::filesystem::remove_all(dir_);
  }
  static void Frame() { zn::World::Get().Step(1.0f / 60, 1.0 / 60); }
  std::string dir_, previousDir_;
};

TEST_F(DebugCanvasTest, ReleaseBuildsNeverMakeThePanel) {
  AppSetting::debug = false;
  EXPECT_EQ(DebugCanvas::ShowDebug(), nullptr);
  EXPECT_EQ(zn::World::Get().FindObjectOfType<DebugCanvas>(true), nullptr);
}

// Pausing and resuming each count as one notification. Two rounds give 4 and the panel stays
// hidden, the next pause is the fifth and shows it, and the resume after that hides it again.
TEST_F(DebugCanvasTest, EveryFifthPauseNotificationShowsThePanel) {
  AppSetting::debug = true;
  DebugCanvas* panel = DebugCanvas::ShowDebug();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->content);
  Frame();
  EXPECT_FALSE(panel->content->activeSelf());
  auto& world = zn::World::Get();
  for (int i = 0; i < 2; ++i) {  // pause and resume twice: four notifications
    world.SetPaused(true);
    world.SetPaused(false);
  }
  EXPECT_EQ(DebugCanvas::pausedCount, 4);
  EXPECT_FALSE(panel->content->activeSelf());
  world.SetPaused(true);
  EXPECT_TRUE(panel->content->activeSelf());
  world.SetPaused(false);
  EXPECT_FALSE(panel->content->activeSelf());
}

TEST_F(DebugCanvasTest, ButtonsAddTipsAndUnlockEveryLevel) {
  AppSetting::debug = true;
  // The unlock button takes its level counts from the configuration, so that must be loaded before
  // the press.
  ConfigManager::Init();
  ASSERT_NE(ConfigManager::Current(), nullptr);
  DebugCanvas* panel = DebugCanvas::ShowDebug();
  ASSERT_NE(panel, nullptr);
  Frame();
  std::vector<int> tips;
  EventCenter::AddListener<int>(UtilsEventType::OnTipNumModify, zn::Callback<int>([&](int n) { tips.push_back(n); }));
  // Switched on directly, which spares the test the five pause notifications.
  panel->content->SetActive(true);
  panel->addKeyButton->Press();
  EXPECT_EQ(tips, std::vector<int>{10});
  panel->UnlockButton->Press();
  const ConfigModel* config = ConfigManager::Current();
  EXPECT_GT(config->Questions().Count(), 0);
  // Unlocking sets the highest level to the number of questions, and the Christmas progress in the
  // same way to the number of its levels.
  EXPECT_EQ(UserModel::Get()->levelMaxId, config->Questions().Count());
  EXPECT_EQ(UserModel::Get()->christmasMaxId, config->Activities().christ.Count());
}

}  // namespace
