// The level frame reaches the game only through its services: what a level reports arrives there.
#include <gtest/gtest.h>

#include "game/play/LevelAnalytics.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

class LevelServicesTest : public LevelScene {};

TEST_F(LevelServicesTest, ErrorsWinAndLeavingReachTheServicesInOrder) {
  LevelBasePage* level = Show<LevelBasePage>(7);
  ASSERT_TRUE(level);
  FakeLevelServices& s = host.services;
  EXPECT_EQ(s.started, 1);
  EXPECT_EQ(s.christButtonRefreshes, 1);
  EXPECT_EQ(s.notificationRegistrations, 1) << "from level 6 on";
  EXPECT_EQ(s.oneShotStops, 1);
  ASSERT_FALSE(s.banners.empty());
  EXPECT_TRUE(s.banners.back());
  // Ten errors cross the interstitial rule once: the fifth is still too early, so the tenth is the
  // first to count. The marks keep call order, so index 3 holds the point with x = 3.
  for (int i = 0; i < 10; ++i) level->ShowError({float(i), 0, 0});
  EXPECT_EQ(s.errorMarks.size(), 10u);
  EXPECT_EQ(s.errorMarks[3], Vec3(3, 0, 0));
  EXPECT_EQ(s.errorSounds, 10);
  EXPECT_EQ(s.errorInterstitials, 1) << "every fifth error after the fifth";
  level->Completion({5, 6, 0});
  // No frame runs between the two calls, so the win has to be latched by the first one and not by
  // the delayed sequence.
  level->Completion({5, 6, 0});
  EXPECT_EQ(s.successMarks, std::vector<Vec3>{Vec3(5, 6, 0)}) << "a level is won once";
  EXPECT_EQ(s.winInterstitials, 1);
  EXPECT_TRUE(s.savedLevels.empty()) << "the win sequence waits for its delay";
  for (int i = 0; i < 90; ++i) host.StepFrame();
  // The saved level is the one to play next, 7 + 1 = 8, while the finished one is 7 itself.
  EXPECT_EQ(s.savedLevels, std::vector<int>{8});
  EXPECT_EQ(s.finishedLevels, std::vector<int>{7});
  ASSERT_EQ(s.events.size(), 1u);
  EXPECT_EQ(s.events[0], "scn_lv_show_finish_7");
  level->Destroy();
  // The end is reported once however often Destroy is called.
  level->Destroy();
  EXPECT_EQ(s.ended, 1);
  EXPECT_EQ(s.events.back(), "scn_lv7");
  EXPECT_GE(level->analytics().model.end_time, level->analytics().model.start_time);
}

}  // namespace
}  // namespace zn::test
