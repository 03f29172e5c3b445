// The rules of levels 301-349 that a walkthrough does not reach: restarts and the odd cases.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/catalogue/Level302.h"
#include "game/levels/catalogue/Level304.h"
#include "game/levels/catalogue/Level306.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

// Homes are kept as world positions, so a trip there may round in the last digit.
void ExpectAt(const Transform* t, Vec3 p) {
  EXPECT_NEAR(t->localPosition().x, p.x, 1e-3f);
  EXPECT_NEAR(t->localPosition().y, p.y, 1e-3f);
}

using Levels301 = LevelScene;

TEST_F(Levels301, Level302AnswersGrowTheCaterpillarAndRestartCutsItBack) {
  auto* l = Show<Level302>(302);
  ASSERT_NE(l, nullptr);
  Transform* body = l->bodyTemplate->transform()->parent();
  size_t before = body->childCount();
  Run("tap Yes\ntap No\ntap Yes\n");
  EXPECT_EQ(l->_bodys.size(), 3u);
  EXPECT_EQ(body->childCount(), before + 3);
  // Copies go in front, so the head stays the last segment.
  EXPECT_EQ(body->GetChild(int(body->childCount()) - 1)->gameObject()->name(), "Head");
  l->Refresh();
  host.StepFrame();
  EXPECT_TRUE(l->_bodys.empty());
  EXPECT_EQ(body->childCount(), before);
  Run("key Space down\ntap No\nkey Space up\nexpect won\n");
}

TEST_F(Levels301, Level304NeedsEveryPlateServedOnceAndOneAppleGone) {
  auto* l = Show<Level304>(304);
  ASSERT_NE(l, nullptr);
  std::vector<Vec3> home;
  for (auto& a : l->apples) home.push_back(a->transform()->localPosition());
  auto place = [&](int apple, Vec3 p) { l->apples[size_t(apple)]->transform()->SetLocalPosition(p); };
  auto dish = [&](int d) { return l->dishs[size_t(d)]->localPosition(); };
  // Two apples on one plate and one gone: three apples on plates, but a plate is empty.
  place(0, dish(0));
  place(1, dish(1));
  place(2, dish(1) + Vec3{20, 0, 0});
  place(3, {-500, 0, 0});
  EXPECT_FALSE(l->Served());
  place(2, dish(2));
  EXPECT_TRUE(l->Served());
  // None gone, or two gone.
  place(3, {0, -300, 0});
  EXPECT_FALSE(l->Served());
  place(2, {0, 900, 0});
  place(3, {-500, 0, 0});
  EXPECT_FALSE(l->Served());
  l->Refresh();
  for (size_t i = 0; i < home.size(); ++i) ExpectAt(l->apples[i]->transform(), home[i]);
}

TEST_F(Levels301, Level304OffTheScreenFollowsTheScreenInUse) {
  host.Close();
  host.Open("en", 750, 1624);
  auto* l = Show<Level304>(304);
  ASSERT_NE(l, nullptr);
  EXPECT_FLOAT_EQ(l->_outY, 812);
  EXPECT_FLOAT_EQ(l->_outX, 375);
}

TEST_F(Levels301, Level306BarredDoorWinsAndTheRestartUnbarsIt) {
  auto* l = Show<Level306>(306);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->door2->activeSelf());
  Vec3 twigHome = l->twig1->transform()->localPosition(), hammerHome = l->hammer->transform()->localPosition();
  Run("drag Twig to Door+0,40\n");
  ASSERT_EQ(l->_step, 1);
  EXPECT_FALSE(l->twig1->enableDragMove);
  EXPECT_EQ(l->twig1->transform()->localPosition(), l->twig2->localPosition());
  Run("drag Hammer to @0,0\n");
  l->Refresh();
  EXPECT_EQ(l->_step, 0);
  EXPECT_TRUE(l->twig1->enableDragMove);
  ExpectAt(l->twig1->transform(), twigHome);
  ExpectAt(l->hammer->transform(), hammerHome);
  // The bear is out until the level restarts itself a second later; taps meanwhile do nothing.
  Run("tap Apple\nexpect errors 1\ntap Apple\nexpect errors 1\n");
  EXPECT_TRUE(l->door2->activeSelf());
  Run("wait 1.1\n");
  EXPECT_EQ(l->_step, 0);
  EXPECT_FALSE(l->door2->activeSelf());
}

}  // namespace
}  // namespace zn::test
