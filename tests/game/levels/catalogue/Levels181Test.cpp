// The rules of levels 181-210 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/catalogue/Level181.h"
#include "game/levels/catalogue/Level182.h"
#include "game/levels/catalogue/Level183.h"
#include "game/levels/catalogue/Level184.h"
#include "game/levels/catalogue/Level186.h"
#include "game/levels/catalogue/Level187.h"
#include "game/levels/catalogue/Level190.h"
#include "game/levels/catalogue/Level193.h"
#include "game/levels/catalogue/Level196.h"
#include "game/levels/catalogue/Level199.h"
#include "game/levels/catalogue/Level200.h"
#include "game/levels/catalogue/Level202.h"
#include "game/levels/catalogue/Level207.h"
#include "game/levels/catalogue/Level209.h"
#include "game/levels/catalogue/Level210.h"
#include "game/levels/common/Barriers.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels181 = LevelScene;

// Remove takes out both copies of -175 in one call and reports whether it found one, so the second
// call returns false. Restore appends the line unless it is already there. It does not return to
// its old place, which is why lists compared after a restart may have a different order.
TEST(Barriers, RemoveTakesEveryCopyAndRestoreAddsOnce) {
  std::vector<float> lines{-175, 300, -175};
  EXPECT_TRUE(barriers::Remove(lines, -175));
  EXPECT_EQ(lines, (std::vector<float>{300}));
  EXPECT_FALSE(barriers::Remove(lines, -175));
  barriers::Restore(lines, -175);
  barriers::Restore(lines, -175);
  EXPECT_EQ(lines, (std::vector<float>{300, -175}));
}

TEST_F(Levels181, Level181AMoveOfExactly100DoesNotWinAndRestartBringsTheStoneBack) {
  auto* l = Show<Level181>(181);
  ASSERT_NE(l, nullptr);
  // Three fingers; the stone follows the first, dropped exactly 100 from where it started.
  Run("finger 0 down Stone\nfinger 1 down @-200,-350\nfinger 2 down @200,-350\nfinger 0 move @100,-180\n"
      "finger 0 up @100,-180\nfinger 1 up @-200,-350\nfinger 2 up @200,-350\nwait 0.3\nexpect not-won\n");
  // This confirms that the drop really was 100 units long. Without it, the missing win could
  // simply come from a shorter move.
  EXPECT_NEAR(l->mStone->distanceToOrign(), 100, 1e-3f);
  l->Refresh();
  EXPECT_NEAR(l->mStone->transform()->localPosition().x, 0, 1e-3f);
}

TEST_F(Levels181, Level182TheBridgeComesDownOnceAndARestartPutsTheBarrierBack) {
  auto* l = Show<Level182>(182);
  ASSERT_NE(l, nullptr);
  Run("drag Cloud to @200,100\nwait 0.5\n");
  EXPECT_TRUE(l->_isBridgeMove);
  EXPECT_NEAR(l->bridge->transform()->localPosition().y, -296, 1e-3f);
  // Lowering the bridge removes the line at -175 and leaves the one at 300, so the car may cross
  // the gap but is still held further on.
  EXPECT_EQ(l->car->barrierX, (std::vector<float>{300}));
  l->Refresh();
  EXPECT_FALSE(l->_isBridgeMove);
  EXPECT_NEAR(l->bridge->transform()->localPosition().y, -60, 1e-3f);
  // The restored line stands behind 300 because it is appended. The comparison covers the order
  // too, and a double entry would fail it.
  EXPECT_EQ(l->car->barrierX, (std::vector<float>{300, -175}));
}

TEST_F(Levels181, Level183ReadsOnlyAWholeNumber) {
  int v = 0;
  // This reader is stricter than one that trims its input: a leading space is refused here. A sign
  // without digits is no number either, while a plus sign and leading zeros before digits are
  // accepted.
  for (const char* bad : {"", "7a", "7.0", " 7", "+", "-"}) EXPECT_FALSE(Level183::ReadWholeNumber(bad, v)) << bad;
  EXPECT_TRUE(Level183::ReadWholeNumber("+7", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(Level183::ReadWholeNumber("007", v));
  EXPECT_EQ(v, 7);
  auto* l = Show<Level183>(183);
  ASSERT_NE(l, nullptr);
  Run("tap Panel/InputField\ntype 8\ntap Panel/ok\nexpect errors 1\n");
  l->Refresh();
  EXPECT_EQ(l->mInput->text(), "");
}

// Sideways, 150 and 220 are already outside, whereas 30 up or down still counts. At -185 the
// distance is right but the order is not, so the second point must be the one on the right.
TEST_F(Levels181, Level184TheHeartShowsFrom151To219ApartAndAtMost30HigherOrLower) {
  struct Case { float dx, dy; bool pair; };
  for (Case c : {Case{150, 0, false}, Case{151, 0, true}, Case{219, 0, true}, Case{220, 0, false},
                 Case{185, 30, true}, Case{185, -30, true}, Case{185, 30.5f, false}, Case{-185, 0, false}})
    EXPECT_EQ(Level184::IsPair({10, 20, 0}, {10 + c.dx, 20 + c.dy, 0}), c.pair) << c.dx << "," << c.dy;
}

TEST_F(Levels181, Level186ASecondTapWhileTheFacesRunChangesNothingAndARestartStopsThem) {
  auto* l = Show<Level186>(186);
  ASSERT_NE(l, nullptr);
  Run("tap Head\nwait 0.6\n");
  EXPECT_TRUE(l->_isDoFace);
  // The sprite is remembered in the middle of the run. A second tap that started the run again
  // would go back to an earlier face, and the comparison a tenth of a second later would show it.
  auto first = l->headImage->sprite;
  Run("tap Head\nwait 0.1\n");
  EXPECT_EQ(l->headImage->sprite, first) << "the second tap started the faces again";
  Run("wait 1.5\nexpect active Black\n");
  l->Refresh();
  EXPECT_FALSE(l->_isDoFace);
  EXPECT_FALSE(l->blackImage->gameObject()->activeSelf());
  EXPECT_EQ(l->headImage->sprite, l->headSprites[0]);
  // Two more seconds pass after the restart, so a step still waiting from the stopped run would
  // have time to bring Black back and be noticed.
  Run("wait 2\nexpect inactive Black\n");
}

TEST_F(Levels181, Level187TheNineCountsAsSixOnlyNearAHalfTurnAndAFourthTapIsIgnored) {
  // The window is centred on a half turn, whatever the sign of the angle: 170 and 210 are 10 and
  // 30 degrees away and count, 140 is 40 away and does not.
  EXPECT_TRUE(Level187::IsTurned(170));
  EXPECT_TRUE(Level187::IsTurned(-180));
  EXPECT_TRUE(Level187::IsTurned(210));
  EXPECT_FALSE(Level187::IsTurned(140));
  EXPECT_FALSE(Level187::IsTurned(0));
  int v = 0;
  // The value comes from the digits after the underscore. Without the underscore, or with a letter
  // behind it, the name gives no value.
  EXPECT_TRUE(Level187::ValueOfName("Num_11", v));
  EXPECT_EQ(v, 11);
  EXPECT_FALSE(Level187::ValueOfName("Num11", v));
  EXPECT_FALSE(Level187::ValueOfName("Num_x", v));
  auto* l = Show<Level187>(187);
  ASSERT_NE(l, nullptr);
  // The card is turned by hand to 170 degrees, inside the window, so tapping the 9 must store a 6.
  // At 140 degrees further down, the same tap stores a 9.
  l->mCanRotateNum->SetLocalEulerAngles({0, 0, 170});
  Run("tap Numbers/Num_9\n");
  ASSERT_EQ(l->nums.size(), 1u);
  EXPECT_EQ(l->nums[0], 6);
  l->Refresh();
  l->mCanRotateNum->SetLocalEulerAngles({0, 0, 140});
  Run("tap Numbers/Num_9\ntap Numbers/Num_1\ntap Numbers/Num_3\n");
  EXPECT_EQ(l->nums, (std::vector<int>{9, 1, 3}));
  // The fourth card would still be under the root: a tap before the slide ends is ignored.
  RectTransform* fourth = dynamic_cast<RectTransform*>(host.root->transform()->Find("Numbers/Num_5"));
  ASSERT_NE(fourth, nullptr);
  // ClickItem is called directly while the third card is still sliding. The list must stay at
  // three entries, or the sum would be judged with a card too many.
  l->ClickItem(fourth);
  EXPECT_EQ(l->nums.size(), 3u);
  // Once the slide is over, the three cards are judged wrong and the list is emptied. The fourth
  // card still has its first parent, so the ignored tap did not move it either.
  Run("wait 0.5\nexpect errors 1\n");
  EXPECT_TRUE(l->nums.empty());
  EXPECT_EQ(fourth->parent(), l->canSelRoot.get());
}

TEST_F(Levels181, Level190ASecondTapOnTheFlyingDartIsIgnoredAndTheBalloonBurstsOnAFailingThrow) {
  auto* l = Show<Level190>(190);
  ASSERT_NE(l, nullptr);
  Run("tap Dart\nwait 0.3\n");
  EXPECT_TRUE(l->_isFlying);
  // The position is kept from the middle of the flight. If the second tap threw the dart anew, it
  // would jump back to its start and its x would be smaller.
  float x = l->dartBtn->transform()->localPosition().x;
  Run("tap Dart\n");
  EXPECT_GE(l->dartBtn->transform()->localPosition().x, x);
  // The balloon bursts before the throw is judged, and the error comes afterwards. One error in
  // total also means that the second tap did not count as a throw.
  Run("expect inactive Balloon\nexpect active BreakBalloon\nwait 0.5\nexpect errors 1\nwait 0.6\n");
  EXPECT_FALSE(l->_isFlying);
  EXPECT_NEAR(l->dartBtn->transform()->position().x, l->_dartOriginPos.x, 1e-4f);
  Run("expect active Balloon\n");
  // Upside down at the throw but turned back before it lands: still an error.
  Run("orientation portrait-upside-down\ntap Dart\nwait 0.3\norientation portrait\nwait 0.6\nexpect errors 2\n");
}

TEST_F(Levels181, Level193ReleasingTheManLetsHimRunAtFullSpeedAgain) {
  auto* l = Show<Level193>(193);
  ASSERT_NE(l, nullptr);
  Run("tap Start\nhold Man 0.3\n");
  // The start is measured right after the man is let go, so the slow stretch while he was held is
  // not part of the distance.
  float x0 = l->ren->transform()->localPosition().x;
  Run("wait 0.5\n");
  // 150 units in half a second is a speed of 300 per second. The tolerance of 12 is what he covers
  // in 0.04 seconds, enough room for frame timing.
  EXPECT_NEAR(l->ren->transform()->localPosition().x - x0, 150, 12);
  l->Refresh();
  EXPECT_FALSE(l->_started);
  EXPECT_NEAR(l->ren->transform()->localPosition().x, -280, 1e-3f);
}

TEST_F(Levels181, Level196TheFirstFourTapsShowCracksZeroToThreeAndOnlyTheFifthRemovesTheRock) {
  auto* l = Show<Level196>(196);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->fissureSprites.size(), 4u);
  // The rock stays for four taps while the crack picture moves on by one each time, from sprite 0
  // to sprite 3. The car's barrier at -160 must also last until the fifth tap, because it belongs
  // to the rock.
  for (int k = 0; k < 4; ++k) {
    Run("tap Rock\nexpect active Rock\nexpect active Crack\n");
    EXPECT_EQ(l->fissureImg->sprite, l->fissureSprites[k]) << "tap " << k + 1;
  }
  EXPECT_EQ(l->car->barrierX, (std::vector<float>{-160, 300}));
  Run("tap Rock\nexpect inactive Rock\n");
  EXPECT_EQ(l->car->barrierX, (std::vector<float>{300}));
  l->Refresh();
  EXPECT_EQ(l->_clickTime, 0);
  // Restoring puts -160 behind 300, so the list holds the same two lines as at the start but in
  // the opposite order.
  EXPECT_EQ(l->car->barrierX, (std::vector<float>{300, -160}));
  Run("expect active Rock\nexpect inactive Crack\n");
}

TEST_F(Levels181, Level199WinsOnceHalfASecondAfterTheChargerGoesIn) {
  // The battery is set before the level opens, so the level starts out discharging and the later
  // charging is a change it can react to.
  Input::SetBattery(0.2f, BatteryStatus::Discharging);
  auto* l = Show<Level199>(199);
  ASSERT_NE(l, nullptr);
  // The win falls between 0.4 and 0.6 seconds. The three extra seconds leave the charger
  // connected, so a level that kept reacting to it would finish more than once.
  Run("battery 0.2 charging\nwait 0.4\nexpect not-won\nwait 0.2\nexpect won\nwait 3\n");
  EXPECT_EQ(host.finishedLevels.size(), 1u) << "one charge, one finish";
}

// Where the device cannot tell whether it charges, the plug in the phone's picture is the charger.
TEST_F(Levels181, Level199WithoutBatteryStatusThePlugInThePhoneCharges) {
  struct Case {
    BatteryStatus status;
    const char* drop;
    bool wins;
  } cases[] = {
      {BatteryStatus::Unknown, "Phone", true},
      {BatteryStatus::Unknown, "Phone+0,-400", false},
      {BatteryStatus::Discharging, "Phone", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("dropped at ") + c.drop + (c.status == BatteryStatus::Unknown ? ", unknown" : ", discharging"));
    // The status has to be in place before Show, as each case opens the level anew. Both losing
    // cases expect exactly one error, so the count must start from zero for each of them.
    Input::SetBattery(0.2f, c.status);
    ASSERT_NE(Show<Level199>(199), nullptr);
    Run(std::string("drag Plug to ") + c.drop + "\nwait 0.7\n" +
        (c.wins ? "expect won\nexpect errors 0\n" : "expect not-won\nexpect errors 1\n"));
  }
}

TEST_F(Levels181, Level200TheButtonsSwapAfterStepsOneToFourOnly) {
  auto* l = Show<Level200>(200);
  ASSERT_NE(l, nullptr);
  // Both places are taken before the first tap, because later a button's position says nothing
  // about which side it began on.
  const float left0 = l->leftBtn->transform()->position().x;
  const float right0 = l->rightBtn->transform()->position().x;
  for (int step = 1; step <= 6; ++step) {
    Run("tap $rightBtn\nwait 0.4\n");
    // Each of the first four steps swaps the sides: they are exchanged after steps 1 and 3 and
    // back home after 2 and 4. Steps 5 and 6 change nothing. The script taps the button itself and
    // not a place, so it hits the right one on either side.
    bool swapped = step <= 4 && step % 2 == 1;
    EXPECT_NEAR(l->rightBtn->transform()->position().x, swapped ? left0 : right0, 1e-3f) << "after step " << step;
  }
  // Left at any time: the snail falls and it is an error.
  Run("tap $leftBtn\nwait 0.8\nexpect errors 1\n");
  // The fallen snail ends far below the bricks at -900. The restart then has to undo the fall, the
  // moved bricks and the step count together.
  EXPECT_NEAR(l->snail->localPosition().y, -900, 1e-3f);
  l->Refresh();
  EXPECT_NEAR(l->leftBtn->transform()->position().x, left0, 1e-3f);
  EXPECT_NEAR(l->bricks[0]->localPosition().y, -160, 1e-3f);
  EXPECT_EQ(l->_step, 0);
}

TEST_F(Levels181, Level202AboveTheZoneBurnsAndSetsTheOvenOnFireBelowItIsRaw) {
  auto* l = Show<Level202>(202);
  ASSERT_NE(l, nullptr);
  Run("wait 5\ntap Bake\nexpect errors 1\nexpect active Burnt\nexpect active Fire\nexpect inactive Oven\n");
  EXPECT_TRUE(l->inShowState);
  // The height is kept while the burnt result is showing. The column must stand still in that
  // time, and another tap on Bake must not add a second error.
  float h = l->red->size().y;
  Run("wait 0.5\ntap Bake\nexpect errors 1\n");
  EXPECT_NEAR(l->red->size().y, h, 1e-3f) << "the column moves while a result is shown";
  Run("wait 1.1\nexpect active Oven\nexpect inactive Fire\n");
  // When the result is gone the column starts again from 20. After 1.2 seconds it is still below
  // the zone and gives the raw result, whereas five seconds took it above.
  EXPECT_NEAR(l->red->size().y, 20, 1e-3f);
  Run("wait 1.2\ntap Bake\nexpect errors 2\nexpect active Raw\nexpect active Oven\n");
}

TEST_F(Levels181, Level207AfterTheBlastTheSwitchIsTooLateUntilTheRestart) {
  auto* l = Show<Level207>(207);
  ASSERT_NE(l, nullptr);
  Run("wait 2.9\n");
  EXPECT_FALSE(l->_finished);
  // The blast comes between 2.9 and 3.2 seconds. The drag and the tap are the same ones that win
  // further down, so here it is the lateness alone that makes them fail.
  Run("wait 0.3\ndrag Clock to @150,200\ntap Off\nexpect not-won\n");
  EXPECT_TRUE(l->_finished);
  Run("wait 2.5\n");
  EXPECT_FALSE(l->_finished);
  // The clock has begun a new countdown by itself after the blast, and less than a second of it
  // has passed, which leaves time for the solution below.
  EXPECT_LT(l->_time, 1);
  Run("drag Clock to @150,200\ntap Off\nexpect won\n");
}

TEST_F(Levels181, Level209AfterTheShuffleTheCupThatCoveredThePeanutOpensEmpty) {
  auto* l = Show<Level209>(209);
  ASSERT_NE(l, nullptr);
  // The cup is remembered by pointer, because the swaps may change which cup stands at index 0.
  // After the shuffle this pointer still means the cup that covered the peanut.
  Image* first = l->images[0].get();
  Run("wait 2.2\nexpect inactive Nut\n");
  Run("tap Cup1\nexpect errors 0\n");  // ignored while the swaps run
  Run("wait 3.6\ntap Cup1\nexpect errors 1\n");
  EXPECT_EQ(first->sprite, l->imageOpen);
  Run("wait 1.6\nexpect active Nut\n");
  EXPECT_FALSE(l->_startAnim);
  // After the error the round is set up again: index 0 is the open cup at the left place, and the
  // nut is visible once more before the next shuffle.
  EXPECT_EQ(l->images[0]->sprite, l->imageOpen);
  EXPECT_NEAR(l->images[0]->transform()->localPosition().x, -210, 1e-3f);
}

TEST_F(Levels181, Level210TheSecondCatStandsMirroredFallsUpwardsAndComesBackThereAfterAFall) {
  auto* l = Show<Level210>(210);
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR(l->cat2->transform()->localPosition().x, -l->cat1->transform()->localPosition().x, 1e-3f);
  // Both jump velocities have their signs reversed: the jump goes down and the pull goes up, which
  // makes the ceiling the ground for this cat.
  EXPECT_EQ(l->cat2->jumpUpOffset, (Vec2{0, -200}));
  EXPECT_EQ(l->cat2->jumpDownOffset, (Vec2{0, 200}));
  Vec3 home = l->cat2->transform()->localPosition();
  Run("repeat 5 tap Right\nwait 1\n");
  // Five steps to the right take the cat off its footing, and it must then rise by more than 50
  // units within a second. The error comes later, and the cat returns to its own mirrored place
  // and not to that of the first cat.
  EXPECT_GT(l->cat2->transform()->localPosition().y, home.y + 50) << "the upside-down cat falls up";
  Run("wait 1.5\nexpect errors 1\n");
  EXPECT_NEAR(l->cat2->transform()->localPosition().x, home.x, 1e-3f);
  EXPECT_NEAR(l->cat2->transform()->localPosition().y, home.y, 1e-3f);
}

}  // namespace
}  // namespace zn::test
