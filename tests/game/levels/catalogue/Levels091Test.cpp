// The rules of levels 91-120 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include <vector>

#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/catalogue/Level091.h"
#include "game/levels/catalogue/Level095.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels091 = LevelScene;

TEST_F(Levels091, Level091ContactBridgesOnlyTheGapItLastSitsIn) {
  auto* l = Show<Level091>(91);
  ASSERT_NE(l, nullptr);
  // Placed on 2, then moved to 8: point 2 opens again, so closing 3 must not light the bulb.
  Run("drag Contact to Node2\nwait 0.8\ndrag Contact to Node8\nwait 0.8\n");
  EXPECT_EQ(l->_circleIndex, 8);
  EXPECT_EQ(l->_points[2], 0);
  EXPECT_EQ(l->_points[8], 1);
  Run("tap Node3\n");
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 1);
  // Dropped 80 or more from every point it goes home and leaves its gap open.
  Run("drag Contact to @160,-230\nwait 0.8\n");
  EXPECT_EQ(l->_circleIndex, -1);
  EXPECT_EQ(l->_points[8], 0);
  EXPECT_EQ(l->_points[5], 1);  // the fixed contacts stay closed
  // The left gap closes the same way and lights line 1.
  Run("drag Contact to Node4\nwait 0.8\ntap Node3\n");
  EXPECT_TRUE(l->isLevelComplete);
  ASSERT_TRUE(l->lines[1]);
  EXPECT_TRUE(l->lines[1]->gameObject()->activeSelf());
  EXPECT_FALSE(l->lines[5]->gameObject()->activeSelf());
}

TEST_F(Levels091, Level091RestartOpensEveryGapAndSendsTheContactHome) {
  auto* l = Show<Level091>(91);
  ASSERT_NE(l, nullptr);
  Vec3 home = l->circle->transform()->localPosition();
  Run("drag Contact to Node8\nwait 0.8\n");
  l->Refresh();
  EXPECT_EQ(l->_circleIndex, -1);
  EXPECT_EQ(l->_points, (std::vector<int>{0, 0, 0, 0, 0, 1, 0, 1, 0}));
  EXPECT_EQ(l->circle->transform()->localPosition(), home);
  EXPECT_EQ(l->_images[8]->sprite, nullptr);
  EXPECT_EQ(l->_images[5]->sprite, l->OkSprite);
}

TEST_F(Levels091, Level095OnePieceDroppedTwiceIsNotBothAndRestartStartsTheCountAgain) {
  auto* l = Show<Level095>(95);
  ASSERT_NE(l, nullptr);
  Run("drag top to TopPlace\nwait 0.8\ndrag top to TopPlace\nwait 0.8\n");
  EXPECT_EQ(l->correctCount, 1);
  EXPECT_FALSE(l->isLevelComplete);
  // Taken off its place again, it no longer counts.
  Run("drag top to @0,-300\nwait 0.8\n");
  EXPECT_EQ(l->correctCount, 0);
  Run("drag top to TopPlace\nwait 0.8\n");
  l->Refresh();
  EXPECT_EQ(l->correctCount, 0);
  Run("drag bottom to BottomPlace\nwait 0.8\n");
  EXPECT_FALSE(l->isLevelComplete);
  Run("drag top to @0,89\nwait 0.8\n");  // 49 from its place: still in
  EXPECT_TRUE(l->isLevelComplete);
}

}  // namespace
}  // namespace zn::test
