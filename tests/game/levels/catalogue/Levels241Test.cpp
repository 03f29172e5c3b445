// The rules of levels 241-270 that a walkthrough does not reach: restarts, exact limits, timing and
// the shake detector.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/interaction/CustomEventTrigger.h"
#include "game/levels/catalogue/Level242.h"
#include "game/levels/catalogue/Level246.h"
#include "game/levels/catalogue/Level249.h"
#include "game/levels/catalogue/Level254.h"
#include "game/levels/catalogue/Level256.h"
#include "game/levels/catalogue/Level258.h"
#include "game/levels/catalogue/Level268.h"
#include "game/levels/catalogue/Level270.h"
#include "game/levels/common/Level258DragMove.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels241 = LevelScene;

// Changes between 1 and 10 count as a shake, and each shake starts a one-second rest during which
// readings are not even stored as the new baseline.
TEST(Shake246Test, ARestAfterAShakeIgnoresChangesAndThenComparesWithTheReadingBeforeIt) {
  int shakes = 0;
  Shake246 s;
  // Puts the last shake a second before time zero, so that the one at 0.1 s is not swallowed by
  // the rest.
  s._lastActionTime = -1;
  s.shakeAction = [&] { ++shakes; };
  const Vec3 upright{0, -1, 0};
  s.Update(upright, false, 0);
  EXPECT_EQ(shakes, 0) << "the first reading is only the baseline, not a change from zero";
  s.Update({1.6f, -1, 0}, false, 0.1f);
  EXPECT_EQ(shakes, 1);
  s.Update({-1.6f, -1, 0}, false, 0.5f);
  EXPECT_EQ(shakes, 1) << "inside the one-second rest";
  // The stored reading is still x 1.6 from 0.1 s. Had the -1.6 been stored during the rest, the
  // change would be 3.2 and count as a shake.
  s.Update({1.6f, -1, 0}, false, 1.15f);
  EXPECT_EQ(shakes, 1) << "compared with the reading from before the rest: no change";
  // Only y moves, from -1 to 11.5, a change of 12.5.
  s.Update({1.6f, 11.5f, 0}, false, 1.2f);
  EXPECT_EQ(shakes, 1) << "a change above 10 g is no shake";
  s.Update({1.6f, 11.5f, 0.99f}, false, 1.25f);
  EXPECT_EQ(shakes, 1) << "a change under 1 g is no shake";
  // The reading is the same as the last one, so the key alone causes this shake. It comes 1.2 s
  // after the first, once the rest is over.
  s.Update({1.6f, 11.5f, 0.99f}, true, 1.3f);
  EXPECT_EQ(shakes, 2) << "the space key held counts";
}

TEST_F(Levels241, Level242RestartGivesTheBurstBalloonsBackWhole) {
  auto* l = Show<Level242>(242);
  ASSERT_NE(l, nullptr);
  Run("drag Pin to B1\nwait 0.6\n");
  // Makes sure a balloon really burst, so that the empty list after the restart means something.
  ASSERT_FALSE(l->_breakIndex.empty());
  Image* b1 = l->balloons[0].get();
  EXPECT_NEAR(b1->transform()->localScale().x, 0, 1e-4f);
  l->Refresh();
  EXPECT_TRUE(l->_breakIndex.empty());
  EXPECT_EQ(b1->sprite, l->balloonNormal);
  EXPECT_EQ(b1->transform()->localScale().x, 1);
}

TEST_F(Levels241, Level246OpeningTheGateLetsTheLowestBallOutAndAPlainOneRestarts) {
  auto* l = Show<Level246>(246);
  ASSERT_NE(l, nullptr);
  EXPECT_FLOAT_EQ(l->delayComplete, 1.5f);
  // Put the gold ball level with the purple one at the bottom: on a tie the earlier in the list goes.
  Vec3 bottom = l->balls[4]->localPosition();
  l->balls[0]->SetLocalPosition(bottom);
  EXPECT_EQ(l->LowestBall(), 0);
  // The gold ball goes back to its own place so that the lever lets out ball 4, a plain one, which
  // costs an error.
  l->balls[0]->SetLocalPosition(l->_originPos[0]);
  Run("tap Lever\nwait 0.9\n");
  EXPECT_EQ(l->_errorCount, 1);
  EXPECT_NEAR(l->balls[4]->localPosition().y, Level246::kGateY, 1e-3f);
  // The second pull comes while the first ball is still out, before the restart that makes the
  // lever work again.
  Run("tap Lever\n");
  EXPECT_EQ(l->_errorCount, 1) << "the lever works once until the restart";
  Run("wait 0.6\n");
  EXPECT_EQ(l->balls[4]->localPosition(), l->_originPos[4]);
  EXPECT_FALSE(l->_isDown);
}

TEST_F(Levels241, Level249TapsWhileShowingAreIgnoredAndARestartShowsAFullThreeSeconds) {
  auto* l = Show<Level249>(249);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->buttons.size(), 40u) << "every key needs its button";
  Run("wait 2\n");
  l->Refresh();
  // Four seconds have passed since the level opened but only two since the restart. A timer left
  // over from the first showing would have ended by now and let this tap count.
  Run("wait 2\ntap Lights/B1\n");
  EXPECT_FALSE(l->_isStart) << "the earlier start was cancelled by the restart";
  EXPECT_EQ(l->_errorCount, 0);
  // This brings the time since the restart to 3.1 s, just past the showing, so both taps are
  // accepted.
  Run("wait 1.1\ntap Lights/B0\ntap Lights/B0\n");
  EXPECT_TRUE(l->_isStart);
  EXPECT_EQ(l->_indexs[0], 1);
  EXPECT_EQ(l->_errorCount, 0) << "tapping an open one again is harmless";
}

TEST_F(Levels241, Level249KeysWithoutAButtonDoNotBlockTheWin) {
  auto* l = Show<Level249>(249);
  ASSERT_NE(l, nullptr);
  l->buttons.resize(30);  // a layout without buttons 34 and 38
  // The restart rebuilds the list of keys to find from the buttons that exist. With 34 and 38
  // gone, eight are left, the same eight tapped below.
  l->Refresh();
  EXPECT_EQ(l->_indexs.size(), 8u);
  Run("wait 3.1\n");
  for (int k : {0, 2, 5, 7, 9, 13, 22, 27}) l->OnTap(k);
  EXPECT_TRUE(l->isLevelComplete);
}

TEST_F(Levels241, Level254TheSafeSpotsWinInEitherOrderOnlyWhileTheFirstIsHeld) {
  auto* l = Show<Level254>(254);
  ASSERT_NE(l, nullptr);
  // Both safe pads are touched, but the first finger lifts before the second lands, so nothing is
  // won. The next script keeps the first finger down.
  Run("finger 0 down Pads/Pad3\nfinger 0 up Pads/Pad3\nfinger 1 down Pads/Pad0\nfinger 1 up Pads/Pad0\n");
  EXPECT_FALSE(l->isLevelComplete);
  Run("finger 0 down Pads/Pad3\nfinger 1 down Pads/Pad0\n");
  EXPECT_TRUE(l->isLevelComplete);
}

TEST_F(Levels241, Level254ARedPadBlowsTheBombUpAndARestartBringsItBack) {
  auto* l = Show<Level254>(254);
  ASSERT_NE(l, nullptr);
  // Half a second in, the blast is at full size and the bomb is gone. The later wait passes the
  // one-second mark, when the restart brings it back.
  Run("tap Pads/Pad2\nwait 0.5\n");
  EXPECT_EQ(l->_errorCount, 1);
  EXPECT_FALSE(l->bomb->activeSelf());
  EXPECT_NEAR(l->bombExplode->transform()->localScale().x, 1, 1e-3f);
  Run("wait 0.6\n");
  EXPECT_TRUE(l->bomb->activeSelf()) << "back a second after the blast";
}

// Angles are wrapped to a full turn before the comparison: -94 is the same direction as 266 and
// lies exactly on the lower limit.
TEST(Level256Test, ThePrizeLiesFrom266To330DegreesInclusive) {
  for (float a : {266.f, 300.f, 330.f, -94.f}) EXPECT_TRUE(Level256::OnPrize(a)) << a;
  for (float a : {265.9f, 330.1f, 0.f, 180.f}) EXPECT_FALSE(Level256::OnPrize(a)) << a;
}

TEST_F(Levels241, Level256AWheelStoppedByHandReportsNoFurtherErrorWhenItsTurnEnds) {
  auto* l = Show<Level256>(256);
  ASSERT_NE(l, nullptr);
  // Stopped between the automatic stop request and the choice of target: the base wheel resumes.
  Run("tap StartBtn\nwait 1.2\ntap Wheel\n");
  EXPECT_EQ(l->_errorCount, 1);
  // Time enough for the resumed wheel to finish its turn. Its ending must not be judged again,
  // because the tap has already counted the error.
  Run("wait 7\n");
  EXPECT_EQ(l->_errorCount, 1);
}

TEST_F(Levels241, Level258FleesFromATapWhenOneBlockIsFarEvenIfTheOthersTouch) {
  auto* l = Show<Level258>(258);
  ASSERT_NE(l, nullptr);
  // Three blocks are brought to their sides and one is left where it was. That single gap is
  // enough for the tap to make the ball move instead of winning.
  Run("drag Block1 to North in 1\ndrag Block2 to South in 1\ndrag Block3 to East in 1\n");
  Vec3 before = l->goldBall->transform()->position();
  Run("tap GoldBall\nwait 0.4\n");
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_GT(Vec3::Distance(l->goldBall->transform()->position(), before), 1e-3f);
  EXPECT_EQ(l->goldBall->randomMoveDir.size(), 8u);
}

TEST_F(Levels241, Level268ASecondButtonStartsOverAndTheMarkerSitsBesideTheFirst) {
  auto* l = Show<Level268>(268);
  ASSERT_NE(l, nullptr);
  Run("tap Buttons/Btn3\n");
  ASSERT_TRUE(l->_numFlag);
  Button* b = l->btns[3].get();
  // The marker's offset is a fraction of 210 on each axis, which puts it 21 to the right of the
  // button's centre and 63 below.
  Vec3 want = b->transform()->localPosition() + Vec3{0.1f * 210, -0.3f * 210, 0};
  EXPECT_NEAR(Vec3::Distance(l->_numFlag->transform()->localPosition(), want), 0, 1e-3f);
  Run("tap Buttons/Btn0\n");
  EXPECT_EQ(l->_errorCount, 1);
  // The wrong second button is not kept as a new first choice: -1 means none is chosen. The next
  // tap on the same button is what starts the new attempt.
  EXPECT_EQ(l->_lastClickBtn, -1);
  Run("tap Buttons/Btn0\n");
  EXPECT_EQ(l->_lastClickBtn, 0);
  EXPECT_FALSE(l->isLevelComplete);
}

TEST_F(Levels241, Level270HoldingADartHaltsTheDartsQueuedBehindItAndKeepsTheSpacing) {
  auto* l = Show<Level270>(270);
  ASSERT_NE(l, nullptr);
  l->balloon->gameObject()->SetActive(false);  // out of the darts' way
  auto x = [&](int i) { return l->drats[i]->rectTransform()->anchoredPosition().x; };
  l->pressedDrat = l->drats[2];
  float held = x(2);
  // Two seconds of belt time, driven by hand at 60 steps a second, enough for the darts behind to
  // catch up with the held one.
  for (int f = 0; f < 120; ++f) l->StepBelt(1.f / 60);
  EXPECT_FLOAT_EQ(x(2), held);
  for (int i : {3, 4}) {
    EXPECT_LE(x(i), held);
    // Dart 3 or 4 may trail the held one by no more than the belt moves in three steps, and may
    // never pass it.
    EXPECT_GE(x(i), held - 3 * l->_dratSpeed / 60 - 1e-3f) << "dart " << i << " queues right behind";
  }
  l->pressedDrat = nullptr;
  l->Refresh();
  for (int f = 0; f < 600; ++f) l->StepBelt(1.f / 60);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) xs.push_back(x(i));
  // Sorted because darts that have gone round the belt need not stand in index order, and only the
  // gaps between neighbours matter.
  std::sort(xs.begin(), xs.end());
  for (int i = 1; i < 5; ++i) EXPECT_NEAR(xs[i] - xs[i - 1], Level270::kSpacing, 1e-2f) << "no two darts merge";
}

}  // namespace
}  // namespace zn::test
