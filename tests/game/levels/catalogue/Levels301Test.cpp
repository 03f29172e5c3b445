// The rules of levels 301-349 that a walkthrough does not reach: restarts and the odd cases.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/catalogue/Level302.h"
#include "game/levels/catalogue/Level304.h"
#include "game/levels/catalogue/Level306.h"
#include "game/levels/catalogue/Level308.h"
#include "game/levels/catalogue/Level310.h"
#include "game/levels/catalogue/Level312.h"
#include "game/levels/catalogue/Level314.h"
#include "game/levels/catalogue/Level316.h"
#include "game/levels/common/Level296Hole.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/data/Localization.h"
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


TEST_F(Levels301, Level308LegsAreIgnoredAfterAWrongReachUntilTheRestart) {
  auto* l = Show<Level308>(308);
  ASSERT_NE(l, nullptr);
  Run("tap Apple\nexpect errors 1\n");
  EXPECT_TRUE(l->human->activeSelf());
  Run("drag Leg1 to @-280,150\ndrag Leg2 to @320,200\n");
  EXPECT_EQ(l->_step, -1);
  Run("wait 1.1\n");
  EXPECT_EQ(l->_step, 0);
  EXPECT_FALSE(l->human->activeSelf());
  // One leg out is not enough; both out, then one back under, stands the desk up again.
  Run("drag Leg1 to @-280,150\n");
  EXPECT_EQ(l->_step, 0);
  Run("drag Leg2 to @320,200\n");
  EXPECT_EQ(l->_step, 1);
  Run("drag Leg2 to DeskBottom\n");
  EXPECT_EQ(l->_step, 0);
}

TEST_F(Levels301, Level310AfterARestartTheGuardMustBeKnockedAwayAgain) {
  auto* l = Show<Level310>(310);
  ASSERT_NE(l, nullptr);
  Run("drag Hammer to Guard\n");
  EXPECT_EQ(l->_step, 1);
  EXPECT_FALSE(l->human->gameObject()->activeSelf());
  l->Refresh();
  EXPECT_EQ(l->_step, 0);
  EXPECT_TRUE(l->human->gameObject()->activeSelf());
  Run("tap Apple\nexpect errors 1\ntap Apple\nexpect errors 2\nexpect not-won\n");
}

TEST_F(Levels301, Level312KnocksWalkThroughTheLinesAndRestartHidesTheDoorAgain) {
  auto* l = Show<Level312>(312);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->doorText->text(), Localization::GetText("level_312_doyou"));
  Run("drag Twig to @-200,120\n");
  EXPECT_EQ(l->_step, 1);
  EXPECT_FALSE(l->twig1->enableDragMove);
  Run("tap Door\n");
  EXPECT_EQ(l->doorText->text(), Localization::GetText("level_312_ismy"));
  Run("tap Door\n");
  EXPECT_EQ(l->doorText->text(), Localization::GetText("level_312_kid"));
  l->Refresh();
  EXPECT_EQ(l->_step, 0);
  EXPECT_FALSE(l->door2->gameObject()->activeSelf());
  EXPECT_TRUE(l->twig1->enableDragMove);
  EXPECT_EQ(l->doorText->text(), Localization::GetText("level_312_doyou"));
  // The sticks may be moved without a word; only the twig opens the way.
  Run("drag Stick1 to @-200,120\nexpect inactive Door\n");
}

TEST(Level314Quad, InsideEitherWindingAndNotOnOrBeyondAnEdge) {
  const Vec2 lt{-100, 100}, lb{-120, -100}, rt{100, 100}, rb{140, -100};
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {{{0, 0}, true},   {{130, -90}, true}, {{-115, -90}, true}, {{0, 100}, false},
               {{0, 101}, false}, {{-125, 0}, false}, {{150, -100}, false}, {{0, -150}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Level314::InsideQuad(c.p, lt, lb, rt, rb), c.inside) << c.p.x << "," << c.p.y;
    // The corners named the other way round (a mirrored road) wind the other way.
    EXPECT_EQ(Level314::InsideQuad(c.p, rt, rb, lt, lb), c.inside) << c.p.x << "," << c.p.y;
  }
}

TEST(Level316Cover, TheBoxAroundAHoleIsInclusive) {
  const Vec3 h{100, 50, 0};
  struct Case {
    float dx, dy;
    bool covered;
  } cases[] = {{0, 0, true},    {35, 70, true},   {-35, -23, true}, {35.5f, 0, false},
               {0, 70.5f, false}, {0, -23.5f, false}, {-36, 30, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Level316::Covers({h.x + c.dx, h.y + c.dy, 0}, h), c.covered) << c.dx << "," << c.dy;
}

TEST_F(Levels301, Level316TwoStonesOnOneHoleLeaveTheRabbitUncatchable) {
  auto* l = Show<Level316>(316);
  ASSERT_NE(l, nullptr);
  Run("drag Stone1 to Hole1+0,40\ndrag Stone2 to Hole1+0,30\n");
  EXPECT_EQ(l->_coveredHoles.size(), 1u);
  // Each rabbit is out for 0.2 s at most, never tappable, and never at the covered hole.
  int seen = 0;
  for (int f = 0; f < 240; ++f) {
    host.StepFrame();
    EXPECT_EQ(l->holes[0]->showCount(), 0);
    for (size_t h = 1; h < 3; ++h) seen += l->holes[h]->showCount();
  }
  EXPECT_GT(seen, 0);
  EXPECT_LT(seen, 2 * 4 * 22);  // four showings of at most ~0.33 s at 60 frames a second
  Run("tap Hole2+0,100\ntap Hole3+0,100\nexpect not-won\n");
  // Covered right, the last hole's rabbit stays out about 0.9 s.
  Run("drag Stone2 to Hole2+0,40\n");
  EXPECT_EQ(l->_coveredHoles.size(), 2u);
  int longest = 0, run = 0;
  for (int f = 0; f < 180; ++f) {
    host.StepFrame();
    run = l->holes[2]->showCount() > 0 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_GE(longest, 55);
  EXPECT_LE(longest, 75);
  l->Refresh();
  EXPECT_TRUE(l->_coveredHoles.empty());
  for (auto& h : l->holes) EXPECT_EQ(h->showCount(), 0);
}

// Rabbits go back into their holes to come out again: a rabbit once catchable answers no tap when
// it comes out again with the holes covered wrong.
TEST_F(Levels301, Level316ARabbitComingOutAgainForgetsItWasCatchable) {
  auto* l = Show<Level316>(316);
  ASSERT_NE(l, nullptr);
  Run("drag Stone1 to Hole1+0,40\ndrag Stone2 to Hole2+0,40\n");
  ASSERT_EQ(l->_coveredHoles.size(), 2u);
  GameObject* caught = nullptr;
  for (int f = 0; f < 180 && !caught; ++f) {
    host.StepFrame();
    if (l->holes[2]->showCount() > 0) caught = l->holes[2]->_showGameObj[0].get();
  }
  ASSERT_NE(caught, nullptr);
  Ref<GameObject> rabbit(caught);
  for (int f = 0; f < 70; ++f) host.StepFrame();
  ASSERT_EQ(l->holes[2]->showCount(), 0);
  EXPECT_TRUE(rabbit.get()) << "kept inside the hole";
  EXPECT_FALSE(rabbit->activeSelf());
  EXPECT_EQ(l->holes[2]->spareCount(), 1u);

  Run("drag Stone2 to Hole1+0,30\n");  // two stones on one hole: two ways out
  bool out = false;
  for (int f = 0; f < 1200 && !out; ++f) {
    host.StepFrame();
    out = l->holes[2]->showCount() > 0 && !l->holes[2]->isGoOuting;
  }
  ASSERT_TRUE(out);
  EXPECT_EQ(l->holes[2]->_showGameObj[0].get(), rabbit.get()) << "the same rabbit";
  rabbit->GetComponent<Button>()->onClick.Invoke();
  EXPECT_FALSE(l->isLevelComplete);
}

}  // namespace
}  // namespace zn::test
