/*
 * Steps the loading bar one frame at a time and checks its percent text, the single request to
 * create the controllers and the frame on which it reports done.
 */
#include <gtest/gtest.h>

#include "game/app/LaunchProgress.h"

namespace {

TEST(LaunchProgressTest, SixtyFrameBar) {
  LaunchProgress bar;
  std::vector<LaunchStep> steps;
  // The limit of 70 keeps a bar that never finishes from hanging the test; stopping at done makes
  // that step the last one.
  for (int frame = 1; frame <= 70; ++frame) {
    steps.push_back(bar.Next());
    if (steps.back().done) break;
  }
  ASSERT_EQ(steps.size(), 62u) << "the loading screen leaves on the 62nd counted frame";
  EXPECT_EQ(steps[0].percentText, "2%");
  EXPECT_EQ(steps[1].percentText, "3%");
  EXPECT_EQ(steps[29].percentText, "50%");
  EXPECT_EQ(steps[58].percentText, "98%");
  EXPECT_EQ(steps[59].percentText, "100%") << "100 first shows on the 60th counted frame";
  EXPECT_EQ(steps[60].percentText, "100%");
  EXPECT_FLOAT_EQ(steps[60].progress, 1.0f);
  int inits = 0;
  for (size_t i = 0; i < steps.size(); ++i)
    if (steps[i].initControllers) {
      ++inits;
      EXPECT_EQ(i, 29u) << "the game screen is created on the 30th counted frame";
    }
  EXPECT_EQ(inits, 1);
  for (int i = 0; i + 1 < 62; ++i) {
    EXPECT_FALSE(steps[size_t(i)].done);
    if (i > 0) {
      EXPECT_GE(steps[size_t(i)].progress, steps[size_t(i - 1)].progress);
    }
  }
}

TEST(LaunchProgressTest, OtherLengthsFromTheTemplate) {
  LaunchProgress bar(7);
  int frames = 0, initAt = -1;
  for (;;) {
    auto s = bar.Next();
    ++frames;
    if (s.initControllers) initAt = frames;
    if (s.done) break;
  }
  // Done comes two frames after the length, 7 + 2 = 9 as 60 + 2 = 62 above. The controllers are
  // requested at half the length rounded down: 7 / 2 gives 3, 60 / 2 gives 30.
  EXPECT_EQ(frames, 9);
  EXPECT_EQ(initAt, 3);
}

}  // namespace
