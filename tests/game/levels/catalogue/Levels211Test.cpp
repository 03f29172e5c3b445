// The rules of levels 211-240 that a walkthrough does not reach: restarts, exact limits, random rolls
// and odd cases.
#include "engine/input/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/catalogue/Level211.h"
#include "game/levels/catalogue/Level212.h"
#include "game/levels/catalogue/Level214.h"
#include "game/levels/catalogue/Level215.h"
#include "game/levels/catalogue/Level216.h"
#include "game/levels/catalogue/Level217.h"
#include "game/levels/catalogue/Level218.h"
#include "game/levels/catalogue/Level219.h"
#include "game/levels/catalogue/Level220.h"
#include "game/levels/catalogue/Level224.h"
#include "game/levels/catalogue/Level225.h"
#include "game/levels/catalogue/Level229.h"
#include "game/levels/catalogue/Level233.h"
#include "game/levels/catalogue/Level234.h"
#include "game/levels/catalogue/Level236.h"
#include "game/levels/catalogue/Level238.h"
#include "game/levels/catalogue/Level239.h"
#include "engine/render/Text.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/PressTriggers.h"
#include "game/data/Localization.h"
#include "game/levels/common/Level220LuckySpin.h"
#include "game/levels/common/OutsideLevel.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels211 = LevelScene;

// The limits are half the size on each axis, here 375 and 667, and a point exactly on the limit
// still counts as inside: 375 is in, 375.5 is out.
TEST(OutsideLevelTest, BeyondHalfTheWidthOrHeightOnly) {
  const Vec2 size{750, 1334};
  struct Case {
    Vec3 p;
    bool outside;
  } cases[] = {{{0, 0, 0}, false},    {{375, 0, 0}, false}, {{375.5f, 0, 0}, true}, {{-376, 0, 0}, true},
               {{0, 667, 0}, false},  {{0, -668, 0}, true}, {{374, 666, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(IsOutsideLevel(size, c.p), c.outside) << c.p.x << "," << c.p.y;
  // Passing nullptr in place of a size picks the overload that takes a level. It answers false
  // even for x 9999, so code that runs before a level exists sees nothing as outside.
  EXPECT_FALSE(IsOutsideLevel(nullptr, {9999, 0, 0})) << "no level, no outside";
}

// TargetAngleFor hands back two results: the angle as its return value and the orientation it
// settled on through the second argument. The flat and unknown readings fold into upright, so they
// give 180 and are recorded as Portrait.
TEST(Level220LuckySpinTest, EachOrientationGivesItsStoppingAngle) {
  struct Case {
    DeviceOrientation o;
    float angle;
    DeviceOrientation recorded;
  } cases[] = {
      {DeviceOrientation::PortraitUpsideDown, 0, DeviceOrientation::PortraitUpsideDown},
      {DeviceOrientation::LandscapeLeft, 90, DeviceOrientation::LandscapeLeft},
      {DeviceOrientation::LandscapeRight, -90, DeviceOrientation::LandscapeRight},
      {DeviceOrientation::Portrait, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::FaceUp, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::FaceDown, 180, DeviceOrientation::Portrait},
      {DeviceOrientation::Unknown, 180, DeviceOrientation::Portrait},
  };
  for (const Case& c : cases) {
    // Starting from Unknown, which no row expects back, proves that the function writes the
    // recorded orientation in each case instead of leaving the argument alone.
    DeviceOrientation got = DeviceOrientation::Unknown;
    EXPECT_EQ(Level220LuckySpin::TargetAngleFor(c.o, got), c.angle) << int(c.o);
    EXPECT_EQ(got, c.recorded) << int(c.o);
  }
}

// The phone is turned 1.2 s after the press and turned back 0.6 s later, so only a wheel that
// reads the orientation inside that window and then keeps it can pass. Reading it at the stop
// would find portrait.
TEST_F(Levels211, Level220WheelStopsWhereTheOrientationPointedItWhenItChose) {
  auto* l = Show<Level220>(220);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->luckySpin.get(), nullptr);
  EXPECT_EQ(l->luckySpin->delayToWaitFinishCall, 0);
  // Landscape while choosing: the wheel rests at -90 degrees and it is an error.
  Run("tap StartBtn\nwait 1.2\norientation landscape-right\nwait 0.6\norientation portrait\nwait 8\n");
  EXPECT_TRUE(l->luckySpin->IsStoped());
  EXPECT_EQ(l->luckySpin->_orientation, DeviceOrientation::LandscapeRight);
  // The target of -90 degrees reads as 270 once clamped to a full turn.
  EXPECT_NEAR(AbsLuckySpin::ClampAngle(l->luckySpin->transform()->localEulerAngles().z), 270, 1.5f);
  EXPECT_EQ(l->errorCount(), 1);
  // A second press while the wheel turns does not restart it: one spin, one answer.
  Run("orientation portrait-upside-down\ntap StartBtn\nwait 0.8\ntap StartBtn\nwait 8\n");
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 1);
  // The extra degree keeps a rest just short of zero from wrapping round: -0.2 is compared as 0.8,
  // not as 359.8. The accepted rest is therefore from about -1 to 1.5 degrees.
  EXPECT_NEAR(AbsLuckySpin::ClampAngle(l->luckySpin->transform()->localEulerAngles().z + 1), 1, 1.5f);
}

TEST_F(Levels211, Level211TakesItsAnswerFromTheLocalisedPassword) {
  auto* l = Show<Level211>(211);
  ASSERT_NE(l, nullptr);
  // Without this check a missing text could leave both sides of the next comparison empty and
  // still pass.
  EXPECT_FALSE(l->answer.empty());
  EXPECT_EQ(l->answer, Localization::GetText(Level211::kPasswordKey));
}

// The rival shows 5 until a swipe on its dice turns it to 2. Rolls stay within 1 to 4, so the
// first part can never win, and the second wins only with 3 or 4, since a 2 merely ties.
TEST_F(Levels211, Level212LosesAgainstFiveAndWinsOnlyWithThreeOrFourAgainstTwo) {
  auto* l = Show<Level212>(212);
  ASSERT_NE(l, nullptr);
  for (int round = 0; round < 12; ++round) {
    Run("tap MyCup\n");
    // The cup opens within the tap itself, so the roll can be read here, before the wait lets the
    // round be judged and restarted.
    ASSERT_TRUE(l->_open);
    EXPECT_GE(l->_myDiceNum, 1);
    EXPECT_LE(l->_myDiceNum, 4);
    Run("wait 0.6\n");
    EXPECT_FALSE(l->isLevelComplete) << "a " << l->_myDiceNum << " beat the 5";
    EXPECT_FALSE(l->myDice->gameObject()->activeSelf()) << "the restart hides the roll again";
    EXPECT_EQ(l->myDiceBone->sprite, l->imageClose);
  }
  EXPECT_EQ(l->errorCount(), 12);
  // The roll is random, so the loop runs until a win comes and gives up after 40 rounds. The swipe
  // is repeated in each one because a loss undoes it.
  for (int round = 0; round < 40 && !l->isLevelComplete; ++round) {
    Run("swipe OtherDice up\n");
    ASSERT_EQ(l->_otherDiceNum, 2);
    // The pictures are indexed from zero, so the face for 2 sits at index 1.
    EXPECT_EQ(l->otherDice->sprite, l->images[1]);
    Run("tap MyCup\n");
    // Copied before the wait, because a lost round restarts the level during it and the field can
    // no longer be relied on to hold this roll.
    const int roll = l->_myDiceNum;
    Run("wait 0.6\n");
    EXPECT_EQ(l->isLevelComplete, roll >= 3) << "roll " << roll;
    if (!l->isLevelComplete) {
      EXPECT_EQ(l->_otherDiceNum, 5) << "a lost round puts the rival's 5 back";
    }
  }
  EXPECT_TRUE(l->isLevelComplete);
}

// The checks follow one fall along its timeline: at 0.5 s the cat is falling and takes no input,
// at 1.1 s the error is counted but the cat is still away, and at 2.1 s it is home and can be used
// again.
TEST_F(Levels211, Level214MissedFallIsAnErrorAndTheCatIsBackASecondLater) {
  auto* l = Show<Level214>(214);
  ASSERT_NE(l, nullptr);
  const Vec3 home = l->cat->transform()->localPosition();
  Run("key space\nwait 0.5\n");
  EXPECT_TRUE(l->_isFalling);
  EXPECT_FALSE(l->cat->enabled());
  Run("wait 0.6\n");
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_GT(l->cat->transform()->localPosition().y, 400);
  Run("wait 1\n");
  EXPECT_FALSE(l->_isFalling);
  EXPECT_TRUE(l->cat->enabled());
  EXPECT_NEAR(l->cat->transform()->localPosition().x, home.x, 0.5f);
  EXPECT_NEAR(l->cat->transform()->localPosition().y, home.y, 1.5f);
  // The side limits: no step to the right once beyond x 370.
  l->cat->transform()->SetLocalPosition({371, home.y, 0});
  Run("tap Right\n");
  EXPECT_NEAR(l->cat->transform()->localPosition().x, 371, 0.01f);
  // The limit blocks only the way out. A step back is still allowed and moves the cat by 50, from
  // 371 to 321.
  Run("tap Left\n");
  EXPECT_NEAR(l->cat->transform()->localPosition().x, 321, 0.01f);
}

TEST_F(Levels211, Level215HeadComesOffAndGoesBackOnTheRestart) {
  auto* l = Show<Level215>(215);
  ASSERT_NE(l, nullptr);
  // World positions are recorded because the head changes its parent during the test, and local
  // positions under two different parents could not be compared.
  const Vec3 head = l->catHead->position();
  const Vec3 fish = l->fish->position();
  Run("orientation portrait-upside-down\nframes 2\norientation portrait\n");
  // Turning the phone over and back hangs the head beside the cat instead of under it. Its world
  // position has to survive that change of parent.
  EXPECT_EQ(l->catHead->parent(), l->cat->transform()->parent());
  EXPECT_LT(Vec3::Distance(l->catHead->position(), head), 0.5f) << "the head stays where it was";
  Run("wait 2.2\n");
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_EQ(l->catHead->parent(), l->cat->transform());
  EXPECT_LT(Vec3::Distance(l->catHead->position(), head), 0.5f);
  EXPECT_LT(Vec3::Distance(l->fish->position(), fish), 0.5f);
  EXPECT_FALSE(l->isLevelComplete);
}

TEST(Level216RopeTest, RopeNeverHangsLevelWhileTheSheepWalks) {
  struct Case {
    float a, angle;
  } cases[] = {{0, -2}, {-1.9f, -2}, {1.9f, 2}, {0.5f, 2}, {-2, -2}, {2, 2}, {5, 5}, {-9.9f, -9.9f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Level216::RopeAngle(c.a), c.angle) << c.a;
}

TEST_F(Levels211, Level216HundredFromTheUmbrellaFallsAndTheRestartTiltsTheRopeBack) {
  auto* l = Show<Level216>(216);
  ASSERT_NE(l, nullptr);
  auto ropeZ = [&] { return l->lineTransform->localEulerAngles().z; };
  // Euler angles read back in the range of a full turn, so -2 shows as 358.
  EXPECT_NEAR(ropeZ(), 358, 0.01f) << "level at the start means -2 degrees";
  Run("repeat 5 tap Left\n");
  // Each tap moves the sheep 10 units and the rope tilts a tenth of the distance: five taps make
  // 50 units and 5 degrees.
  EXPECT_NEAR(ropeZ(), 5, 0.01f);
  EXPECT_EQ(l->yangImage->sprite, l->image2);
  Run("repeat 4 tap Left\n");
  EXPECT_EQ(l->errorCount(), 0) << "90 away still stands";
  // The tenth step brings the distance to 100, the first one that counts as a fall. The wait
  // leaves time for the restart.
  Run("tap Left\nwait 0.6\n");
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_NEAR(l->yangImage->transform()->localPosition().x, l->_sanx, 0.01f);
  EXPECT_NEAR(ropeZ(), 358, 0.01f);
  EXPECT_EQ(l->yangImage->sprite, l->image1);
}

TEST_F(Levels211, Level217PullWithoutHoldingSnapsAndOpensAgainTwoSecondsLater) {
  auto* l = Show<Level217>(217);
  ASSERT_NE(l, nullptr);
  Run("drag Tooth to @-250,150\n");
  EXPECT_EQ(l->eyu->sprite, l->imageClose);
  EXPECT_EQ(l->errorCount(), 1);
  // The two waits bracket the two seconds: after 1.5 s the mouth must still be shut, and after 2.1
  // s it must be open.
  Run("wait 1.5\n");
  EXPECT_EQ(l->eyu->sprite, l->imageClose);
  Run("wait 0.6\n");
  EXPECT_EQ(l->eyu->sprite, l->imageOpen);
  EXPECT_FALSE(l->isLevelComplete);
}

TEST_F(Levels211, Level218DartPastTheEdgeIsAnErrorAndComesHome) {
  auto* l = Show<Level218>(218);
  ASSERT_NE(l, nullptr);
  const Vec3 home = l->biao->transform()->localPosition();
  // Held at the top of its bob the balloon is never in the dart's path.
  l->qiu->transform()->SetLocalPosition({200, 600, 0});
  l->qiu->_isAnim = true;
  Run("tap ShotButton\nwait 1\n");
  EXPECT_TRUE(l->_isShot);
  // The dart covers 375 units in a second, or 6.25 in a frame at 60 frames a second, so the
  // tolerance of 12 forgives about two frames of script timing.
  EXPECT_NEAR(l->biao->transform()->localPosition().x, home.x + 375, 12);
  Run("wait 0.9\n");
  EXPECT_FALSE(l->_isShot);
  EXPECT_EQ(l->errorCount(), 1);
  // An exact comparison: the dart has to be put back on its stored spot, since a flight back that
  // ended nearly there would not pass.
  EXPECT_EQ(l->biao->transform()->localPosition(), home);
}

TEST_F(Levels211, Level219RestartRelightsEveryFire) {
  auto* l = Show<Level219>(219);
  ASSERT_NE(l, nullptr);
  // Holding for 1.2 s is enough to put the first fire out. Its scale shrinks to zero, which the
  // next checks read together with the counter.
  Run("hold Fire1 1.2\nwait 0.4\n");
  EXPECT_EQ(l->_fireOutCount, 1);
  EXPECT_NEAR(l->fires[0]->transform()->localScale().x, 0, 1e-4f);
  Run("repeat 2 tap Right\n");
  EXPECT_EQ(l->errorCount(), 0) << "a fire that is out does not melt him";
  // These further steps bring the snowman to a fire that still burns. He melts at once, while the
  // restart follows only within the next 0.6 s.
  Run("repeat 4 tap Right\n");
  EXPECT_TRUE(l->_isDead);
  EXPECT_TRUE(l->snowManDead->gameObject()->activeSelf());
  EXPECT_EQ(l->errorCount(), 1);
  Run("wait 0.6\n");
  EXPECT_FALSE(l->_isDead);
  EXPECT_EQ(l->_fireOutCount, 0);
  EXPECT_NEAR(l->fires[0]->transform()->localScale().x, 1, 1e-4f);
  // The finished hold has to be forgotten along with the scale and the counter, or the fire would
  // look lit while still being marked as done.
  EXPECT_FALSE(l->fires[0]->_isPressFinish);
  EXPECT_TRUE(l->snowMan->gameObject()->activeSelf());
}

TEST_F(Levels211, Level224RestartLeavesTheDotsWhereThePlayerPutThem) {
  auto* l = Show<Level224>(224);
  ASSERT_NE(l, nullptr);
  Run("drag Dot1 to @-40,190\ndrag Dot2 to @40,190\n");
  // Taken after the drags, not before, because the restart is expected to keep this position and
  // not the one from the layout.
  const Vec3 moved = l->dots[0]->transform()->localPosition();
  EXPECT_EQ(l->DotsNear(l->qiqiu[1].get()), 2);
  l->Refresh();
  EXPECT_EQ(l->dots[0]->transform()->localPosition(), moved);
  EXPECT_EQ(l->DotsNear(l->qiqiu[1].get()), 2);
}

TEST_F(Levels211, Level225FloorGivesWayAndComesBackWithTheRestart) {
  auto* l = Show<Level225>(225);
  ASSERT_NE(l, nullptr);
  const Vec3 block = l->perplexBlock->position();
  // Five steps take the cat to where the floor drops. The fall is then followed past the error at
  // 1.1 s to the restart, complete by 1.6 s.
  Run("repeat 5 tap Right\n");
  EXPECT_TRUE(l->_isBlockDown);
  EXPECT_FALSE(l->cat->enabled());
  Run("wait 1.1\n");
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_LE(l->cat->transform()->localPosition().x, Level225::kMaxX);
  EXPECT_LT(l->perplexBlock->localPosition().y, -700);
  Run("wait 0.5\n");
  EXPECT_FALSE(l->_isBlockDown);
  EXPECT_TRUE(l->cat->enabled());
  EXPECT_LT(Vec3::Distance(l->perplexBlock->position(), block), 1e-3f);
  // A cat pushed past the edge is put back at x 360 on the next frame.
  l->cat->transform()->SetLocalPosition({365, 0, 0});
  Run("frames 1\n");
  EXPECT_LE(l->cat->transform()->localPosition().x, Level225::kMaxX);
}

// The range runs from -126 to 30. The case 30.5 shows that x is not cut to a whole number first,
// since that would give 30 and rain.
TEST(Level229RainTest, TheRangeIncludesBothEnds) {
  struct Case {
    float x;
    bool rains;
  } cases[] = {{-127, false}, {-126, true}, {0, true}, {30, true}, {30.5f, false}, {31, false}};
  for (const Case& c : cases) EXPECT_EQ(Level229::RainsAt(c.x), c.rains) << c.x;
}

TEST_F(Levels211, Level229RestartCancelsTheCompletionOnItsWay) {
  auto* l = Show<Level229>(229);
  ASSERT_NE(l, nullptr);
  // The cloud is dropped exactly on the inclusive left limit, so the rain starts at once and the
  // win is pending when the restart comes.
  Run("drag Cloud to @-126,160\n");
  EXPECT_TRUE(l->rain->gameObject()->activeSelf());
  l->Refresh();
  // Long enough for the old completion to arrive if the restart had left it running, in which case
  // it would win the fresh level.
  Run("wait 0.5\n");
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_FALSE(l->rain->gameObject()->activeSelf());
  EXPECT_FALSE(l->water->gameObject()->activeSelf());
  EXPECT_NEAR(l->cloud->transform()->localPosition().x, 200, 0.5f);
}

TEST_F(Levels211, Level233RestartStartsTheRubbingAgain) {
  auto* l = Show<Level233>(233);
  ASSERT_NE(l, nullptr);
  std::string rub = "finger 0 down Person\n";
  // The finger swings between x 60 and -60, starting to the right. Each of the 25 moves counts
  // once, and lifting the finger adds nothing.
  for (int i = 0; i < 25; ++i) rub += i % 2 ? "finger 0 move @-60,-60\n" : "finger 0 move @60,-60\n";
  Run(rub + "finger 0 up @0,-60\n");
  EXPECT_EQ(l->_timeCount, 25);
  EXPECT_EQ(l->ren->gameObject()->GetComponent<Image>()->sprite, l->image2);
  l->Refresh();
  EXPECT_EQ(l->_timeCount, 0);
  EXPECT_EQ(l->ren->gameObject()->GetComponent<Image>()->sprite, l->image1);
}

TEST_F(Levels211, Level234BoneInsideThePictureSlidesHome) {
  auto* l = Show<Level234>(234);
  ASSERT_NE(l, nullptr);
  const Vec3 home = l->gutou->transform()->localPosition();
  Run("drag Bone to @360,-250\nwait 0.6\n");
  EXPECT_LT(Vec3::Distance(l->gutou->transform()->localPosition(), home), 0.5f);
  EXPECT_FALSE(l->isLevelComplete);
}

TEST_F(Levels211, Level236RestartPutsTheHammerBackOnTheShelfAndTheBeanInTheRock) {
  auto* l = Show<Level236>(236);
  ASSERT_NE(l, nullptr);
  const Vec3 shelf = l->hammer->transform()->localPosition();
  Run("shake 2\nwait 0.7\ndrag Hammer to CrackSmall\n");
  // The bean has to be out before the restart, otherwise finding it hidden afterwards would prove
  // nothing.
  ASSERT_TRUE(l->beans[Level236::kHiddenBean]->gameObject()->activeSelf());
  l->Refresh();
  EXPECT_FALSE(l->_isHammerDown);
  EXPECT_FALSE(l->hammer->enableDragMove);
  EXPECT_TRUE(l->hammer->gameObject()->activeSelf());
  EXPECT_LT(Vec3::Distance(l->hammer->transform()->localPosition(), shelf), 0.5f);
  EXPECT_FALSE(l->beans[Level236::kHiddenBean]->gameObject()->activeSelf());
  EXPECT_TRUE(l->fissureSmall->gameObject()->activeSelf());
  EXPECT_FALSE(l->fissureBig->gameObject()->activeSelf());
}

// A host is opened and closed for each language because the question text depends on it. The last
// two digits of the colour tag are its alpha, so zero there makes the 4 transparent.
TEST(Level238QuestionTest, EveryFourIsInvisibleInEveryLanguage) {
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"}) {
    LevelHost host;
    host.Open(lang);
    std::string error;
    ASSERT_TRUE(host.ShowLevel(238, false, error)) << error;
    host.StepFrame();
    auto* l = dynamic_cast<Level238*>(host.level);
    ASSERT_NE(l, nullptr);
    std::string q = l->levelQuestionText->text();
    const std::string hidden = "<color=#00000000>4</color>";
    // At least one hidden 4 must exist, or a translation that lost the digit altogether would pass
    // the search below.
    ASSERT_NE(q.find(hidden), std::string::npos) << lang << ": " << q;
    // Each whole tag is cut out, digit included, so whatever 4 is left afterwards would be one the
    // player can see.
    for (size_t at; (at = q.find(hidden)) != std::string::npos;) q.erase(at, hidden.size());
    EXPECT_EQ(q.find('4'), std::string::npos) << lang << ": a 4 left in sight in " << q;
    host.Close();
  }
}

// The ball jumps 250 units in one move, from y -408 to -158. Checking only the end point would
// miss the wall, so the path between has to be tested too.
TEST_F(Levels211, Level239AFlickAcrossAWallIsCaughtOnTheWay) {
  auto* l = Show<Level239>(239);
  ASSERT_NE(l, nullptr);
  // One single step from below the first wall to above it: the landing spot touches no wall.
  Run("finger 0 down Ball\nfinger 0 move @-250,-408\nfinger 0 move @-250,-158\n");
  EXPECT_TRUE(l->_showError);
  EXPECT_EQ(l->errorCount(), 1);
  Run("finger 0 up @-250,-158\nwait 1.1\n");
  EXPECT_FALSE(l->_showError);
  EXPECT_LT(Vec3::Distance(l->qiu->transform()->localPosition(), Vec3{-250, -420, 0}), 0.5f);
}

}  // namespace
}  // namespace zn::test
