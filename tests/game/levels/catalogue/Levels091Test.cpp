// The rules of levels 91-120 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/app/Global.h"
#include "game/interaction/Gestures.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/catalogue/Level091.h"
#include "game/levels/catalogue/Level095.h"
#include "game/levels/catalogue/Level096.h"
#include "game/levels/catalogue/Level098.h"
#include "game/levels/catalogue/Level099.h"
#include "game/levels/catalogue/Level100.h"
#include "game/levels/catalogue/Level103.h"
#include "game/levels/catalogue/Level104.h"
#include "game/levels/catalogue/Level105.h"
#include "game/levels/catalogue/Level107.h"
#include "game/levels/catalogue/Level109.h"
#include "game/levels/catalogue/Level110.h"
#include "game/levels/catalogue/Level112.h"
#include "game/levels/catalogue/Level115.h"
#include "game/levels/catalogue/Level116.h"
#include "game/levels/catalogue/Level119.h"
#include "game/levels/catalogue/Level120.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"
#include "engine/ui/Button.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels091 = LevelScene;

// The index of the contact and the list of closed points have to change together: wherever the
// contact goes, the point it leaves must open again.
TEST_F(Levels091, Level091ContactBridgesOnlyTheGapItLastSitsIn) {
  auto* l = Show<Level091>(91);
  ASSERT_NE(l, nullptr);
  // Placed on 2, then moved to 8: point 2 opens again, so closing 3 must not light the bulb.
  Run("drag Contact to Node2\nwait 0.8\ndrag Contact to Node8\nwait 0.8\n");
  EXPECT_EQ(l->_circleIndex, 8);
  EXPECT_EQ(l->_points[2], 0);
  EXPECT_EQ(l->_points[8], 1);
  // With the contact on 8, tapping Node3 counts an error instead of a win, because the gap at 2 is
  // open again.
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
  // Only the line of the gap that was closed may light up, so the line of another path is checked
  // to be dark.
  EXPECT_FALSE(l->lines[5]->gameObject()->activeSelf());
}

// After the restart only points 5 and 7 are closed, since they do not depend on the contact. The
// pictures have to agree with the list: none on 8, where the contact was, and the closed look on
// 5.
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

// The count stands for pieces now in place, not for drops, so dropping the same piece on its place
// twice still gives 1.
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
  // The top piece counted before the restart. Had that 1 survived, the bottom piece would bring
  // the count to 2 and win with only one piece in place.
  Run("drag bottom to BottomPlace\nwait 0.8\n");
  EXPECT_FALSE(l->isLevelComplete);
  Run("drag top to @0,89\nwait 0.8\n");  // 49 from its place: still in
  EXPECT_TRUE(l->isLevelComplete);
}

// One stroke across the screen, not a drag of the cat itself, lifts the cat off the bomb. The win
// then needs the bomb to be moved off the screen, and restart works from the won state too.
TEST_F(Levels091, Level096OneSweepLiftsTheCatAndRestartPutsItBackOnTheBomb) {
  auto* l = Show<Level096>(96);
  ASSERT_NE(l, nullptr);
  Vec3 cat = l->head->transform()->localPosition();
  Run("drag @-300,-110 to @300,-110\nwait 1.2\n");
  EXPECT_TRUE(l->isShowBoom);
  EXPECT_NEAR(l->head->transform()->localPosition().y, 200, 0.01f);
  Run("drag Bomb to @370,-120\n");  // its centre still on the screen
  EXPECT_FALSE(l->isLevelComplete);
  Run("drag Bomb to @0,-700\n");  // off the bottom edge
  EXPECT_TRUE(l->isLevelComplete);
  l->Refresh();
  EXPECT_FALSE(l->isShowBoom);
  EXPECT_EQ(l->head->transform()->localPosition(), cat);
  EXPECT_EQ(l->boom->transform()->localPosition(), (Vec3{0, -120, 0}));
}

TEST_F(Levels091, Level096LeavingRemovesItsSweepHandler) {
  auto* l = Show<Level096>(96);
  ASSERT_NE(l, nullptr);
  // The pointer is taken before OnDestroy so that the handler can still be inspected afterwards.
  FingureMoveIsPassingBy* sweep = l->touchCallBack.get();
  ASSERT_NE(sweep, nullptr);
  EXPECT_TRUE(bool(sweep->fingureMovePassByCallBack));
  l->OnDestroy();
  // A callback left behind could call into a level that is no longer there.
  EXPECT_FALSE(bool(sweep->fingureMovePassByCallBack));
}

// The pictures change as soon as the tilt passes the limit, but the win follows after a delay.
TEST_F(Levels091, Level098SchedulesOneWinWhileTheBatHangsOver) {
  auto* l = Show<Level098>(98);
  ASSERT_NE(l, nullptr);
  Run("tilt 0,0.8,-0.6\nwait 1\n");  // exactly the threshold is not over
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_TRUE(l->commom->enabled());
  // The tilt stays over the limit for several frames. Each of them could schedule another win, so
  // the single success mark at the end shows that only the first did.
  Run("tilt 0,0.81,0\nframes 3\n");
  EXPECT_FALSE(l->commom->enabled());
  EXPECT_TRUE(l->suc->enabled());
  EXPECT_FALSE(l->isLevelComplete);  // 0.8 s later
  Run("wait 1\n");
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_EQ(host.successMarks.size(), 1u);
}

TEST_F(Levels091, Level099HintIsItsOwnPictureAndRestartHidesTheSprout) {
  auto* l = Show<Level099>(99);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->tipSprite, nullptr);
  // The hint picture is shared through a global, so the level has to put its own there when it is
  // shown.
  EXPECT_EQ(Global::tipSprite, l->tipSprite);
  EXPECT_FALSE(l->tipImage->activeSelf());
  Run("tap Peanut\n");
  EXPECT_TRUE(l->tipImage->activeSelf());
  l->Refresh();
  EXPECT_FALSE(l->tipImage->activeSelf());
}

// Two texts with the same content lie on top of each other. Each makes the other's part
// transparent instead of leaving it out, so the widths stay the same and together they read as one
// title while only the number can be dragged away.
TEST_F(Levels091, Level100TitleAndCopySplitTheTextAndRestartPutsTheNumberBack) {
  auto* l = Show<Level100>(100);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->level, nullptr);
  EXPECT_EQ(l->level->text(), "<color=#00000000>Lv.</color>100");
  EXPECT_EQ(l->levelTitleText->text(), "Lv.<color=#00000000>100</color>");
  Vec2 home = l->level->rectTransform()->anchoredPosition();
  EXPECT_EQ(home, l->levelTitleText->rectTransform()->anchoredPosition());
  Run("drag LevelNumber to @60,350\n");  // right of the cake but 4.6 world units above it
  EXPECT_FALSE(l->isLevelComplete);
  l->Refresh();
  EXPECT_EQ(l->level->rectTransform()->anchoredPosition(), home);
}

// The area takes three animals. Each pick moves an animal under the next slot, and a fourth stays
// a child of the level and leaves the index at 3.
TEST_F(Levels091, Level103IgnoresAPickPastTheLastSlotAndRestartPutsEveryAnimalBack) {
  auto* l = Show<Level103>(103);
  ASSERT_NE(l, nullptr);
  Vec2 bat = l->mCanSelList[0]->anchoredPosition();
  Run("tap Bat\nwait 0.3\ntap Dog\nwait 0.3\ntap Cow\nwait 0.3\ntap Rabbit\nwait 0.3\n");
  EXPECT_EQ(l->curSelIndex, 3);
  EXPECT_EQ(l->mCanSelList[4]->parent(), l->transform()) << "the fourth pick finds no slot";
  EXPECT_EQ(l->mCanSelList[0]->parent(), l->mTargetArea->GetChild(0));
  l->Refresh();
  EXPECT_EQ(l->curSelIndex, 0);
  EXPECT_EQ(l->mCanSelList[0]->parent(), l->transform());
  EXPECT_EQ(l->mCanSelList[0]->anchoredPosition(), bat);
  // Committing an empty selection is an ordinary error, and it also shows that the earlier picks
  // were really forgotten.
  Run("tap Commit\n");  // nothing chosen
  EXPECT_EQ(l->errorCount(), 1);
}

// The price of the dish depends on whether the bread lies on it: 2 without the bread and 12 with
// it.
TEST_F(Levels091, Level104SumFollowsTheDishPriceAsTheBreadMoves) {
  auto* l = Show<Level104>(104);
  ASSERT_NE(l, nullptr);
  Run("drag Bread to @0,330\nwait 0.3\ntap Dish\n");
  // The dish is tapped while it costs 2. Putting the bread back changes the amount already counted
  // to 12 without another tap, so the sum has to be worked out from current prices and not from
  // those at the time of the tap.
  EXPECT_EQ(l->dishAttr->flag, 2);
  // Back on the dish after the dish was tapped: the counted dish is $12 again, and juice overshoots.
  Run("drag Bread to Dish\nwait 0.3\n");
  EXPECT_EQ(l->dishAttr->flag, 12);
  EXPECT_TRUE(l->_isBreadOnDish);
  Run("tap Juice\n");
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_FALSE(l->isLevelComplete);
  // A tap on the bread where it lies counts as the dish.
  Run("tap Bread\n");
  EXPECT_EQ(l->errorCount(), 2);
}

// Ten keys are pressed and the tenth, the zero, is dropped. A wrong commit sets the display back
// to 0.
TEST_F(Levels091, Level105TakesALeadingZeroAndNoTenthDigit) {
  auto* l = Show<Level105>(105);
  ASSERT_NE(l, nullptr);
  for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) l->ClickKey(d);
  EXPECT_EQ(l->value->text(), "123456789");
  EXPECT_EQ(l->curInputIndex, 9);
  l->ClickCommit();
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_EQ(l->value->text(), "0");
  // The first zero takes the place of the 0 on display and is kept as a typed digit, so the text
  // becomes 031181 and not 0031181 or 31181.
  Run("tap 0\ntap 3\ntap 1\ntap 1\ntap 8\ntap 1\n");
  EXPECT_EQ(l->value->text(), "031181");
  Run("tap Commit\n");
  EXPECT_TRUE(l->isLevelComplete);
}

// A tilt of exactly 0.8 is not enough, but 0.81 is. Each restart begins watching again and has to
// end the watch before it, or one tilt would be answered more than once.
TEST_F(Levels091, Level107RestartWatchesTheSensorAgain) {
  auto* l = Show<Level107>(107);
  ASSERT_NE(l, nullptr);
  Run("tilt 0,0,0.8\nframes 3\n");  // exactly the threshold
  EXPECT_FALSE(l->isLevelComplete);
  l->Refresh();
  l->Refresh();  // twice: still one routine, and it still answers
  Run("tilt 0,0,0.81\nframes 2\n");
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_EQ(host.successMarks.size(), 1u);
}

// A tap makes the fly move on to a different landing point, while holding the finger still brings
// the fly to it.
TEST_F(Levels091, Level109TapsNeverLeaveTheFlyInPlaceAndAHoldBringsItToTheFinger) {
  auto* l = Show<Level109>(109);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->mPoints.size(), 9u);
  // Twenty taps are made because a choice that only sometimes picks the same point again could
  // slip through a single try.
  for (int i = 0; i < 20; ++i) {
    int before = l->curFlyStayPosIndex;
    Run("tap Box+100,90\n");  // between the landing points, never on the fly
    EXPECT_NE(l->curFlyStayPosIndex, before);
  }
  EXPECT_FALSE(l->mFly->enabled());
  Run("wait 0.6\nhold Box+100,-90 1.1\nwait 0.7\n");
  EXPECT_TRUE(l->mFly->enabled());
  // The finger is 100 right of and 90 below the centre of the box, which is 1.0 and 0.9 in world
  // units.
  Vec3 box = l->mBox->position();
  EXPECT_NEAR(l->mMoveObj->position().x, box.x + 1.0f, 0.02f);  // 100 units are 1 world unit
  EXPECT_NEAR(l->mMoveObj->position().y, box.y - 0.9f, 0.02f);
  l->Refresh();
  EXPECT_FALSE(l->mFly->enabled());
  EXPECT_EQ(l->curFlyStayPosIndex, 0);
  EXPECT_EQ(l->mMoveObj->position(), l->mPoints[0]->position());
}

// One finger shows the left hand but does not move the bar. The right hand appears with the second
// finger, and only from then on does movement count.
TEST_F(Levels091, Level110MovesOnlyWithTwoFingersAndWinsOnlyOverTheTop) {
  auto* l = Show<Level110>(110);
  ASSERT_NE(l, nullptr);
  Vec3 home = l->barbellBottom->localPosition();
  Run("finger 0 down Barbell\nframes 2\nfinger 0 move @0,100\nframes 2\n");
  EXPECT_TRUE(l->leftHand->activeSelf());
  EXPECT_FALSE(l->rightHand->activeSelf());
  EXPECT_EQ(l->barbellBottom->localPosition(), home);
  // Finger 0 goes from 100 to 200 while both fingers are down, so the bar rises by 100. The first
  // 100, made with one finger, is not added afterwards.
  Run("finger 1 down @-250,-200\nframes 2\nfinger 0 move @0,200\nframes 2\n");
  EXPECT_TRUE(l->rightHand->activeSelf());
  EXPECT_NEAR(l->barbellBottom->localPosition().y, home.y + 100, 0.5f);
  Run("finger 2 down @250,-200\nframes 2\n");  // a third finger is a release: not over the top yet
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_FALSE(l->leftHand->activeSelf());
  // The fingers are lifted before the restart so that no touch is still held when the bar is
  // checked at home.
  Run("finger 0 up @0,200\nfinger 1 up @-250,-200\nfinger 2 up @250,-200\nframes 2\n");
  l->Refresh();
  EXPECT_EQ(l->barbellBottom->localPosition(), home);
}

// The candy comes out while the box is held and the device is upside down. It is visible at once
// but ignores touches until it has reached its end at y 200, so it cannot be taken on the way.
TEST_F(Levels091, Level112HeldBoxReleasesTheCandyThatIsTappableOnlyAtTheEnd) {
  auto* l = Show<Level112>(112);
  ASSERT_NE(l, nullptr);
  Image* candy = l->candyBtn->GetComponent<Image>();
  EXPECT_FALSE(candy->enabled());
  Run("press Box\norientation portrait-upside-down\nframes 3\n");
  EXPECT_TRUE(l->_isCandyMove);
  EXPECT_TRUE(candy->enabled());
  EXPECT_FALSE(candy->raycastTarget);
  EXPECT_FALSE(l->_isBoxMove);
  Run("wait 1.1\n");
  EXPECT_TRUE(candy->raycastTarget);
  EXPECT_NEAR(l->candyBtn->transform()->localPosition().y, 200, 0.01f);
  // The box is released and the device turned back before the restart, or the conditions that free
  // the candy would still hold.
  Run("release Box\norientation portrait\n");
  l->Refresh();
  EXPECT_FALSE(candy->enabled());
  EXPECT_FALSE(l->_isCandyMove);
  EXPECT_NEAR(l->candyBtn->transform()->localPosition().y, 40, 0.01f);
}

// The limit is a straight-line distance of 20 from either target, not a limit on each axis.
TEST_F(Levels091, Level115TakesEitherPlaceWithinTwentyUnits) {
  struct Case {
    Vec2 offset;  // from the target, in the level's units
    bool front;
    bool wins;
  };
  // The diagonal case is about 19.8 away, since 14 * 14 * 2 = 392 and 20 * 20 = 400, so it wins.
  // The others lie on one axis at 19.5, 20.5 and 21.
  for (const Case& c : {Case{{19.5f, 0}, true, true}, Case{{0, 20.5f}, true, false}, Case{{-14, 14}, false, true},
                        Case{{0, -21}, false, false}}) {
    // Each case opens the host afresh, so a win in one case cannot count for the next.
    host.Open();
    auto* l = Show<Level115>(115);
    ASSERT_NE(l, nullptr);
    Transform* target = c.front ? l->pos.get() : l->pos_1.get();
    Transform* wheel = l->dragMove->transform();
    Vec3 home = wheel->localPosition();
    // The wheel is placed directly and the end of the drag is called by hand, so the distance is
    // exactly the one in the table.
    wheel->SetLocalPosition(target->localPosition() + Vec3{c.offset, 0});
    l->dragMove->onDragEnd();
    Run("wait 0.7\n");
    EXPECT_EQ(l->isLevelComplete, c.wins) << c.offset.x << "," << c.offset.y;
    if (!c.wins) {
      // A miss sends the wheel home, and it has to be there within the 0.7 s.
      EXPECT_LT(Vec3::Distance(wheel->localPosition(), home), 0.01f);
    }
  }
}

// Shaking swaps the closed bottle for the open one, which is a button. The two must never be shown
// together, so both are checked each time.
TEST_F(Levels091, Level116RestartClosesTheBottleAgain) {
  auto* l = Show<Level116>(116);
  ASSERT_NE(l, nullptr);
  Run("shake 2\n");
  EXPECT_TRUE(l->bottleOpenBtn->gameObject()->activeSelf());
  EXPECT_FALSE(l->bottleImg->gameObject()->activeSelf());
  l->Refresh();
  EXPECT_FALSE(l->bottleOpenBtn->gameObject()->activeSelf());
  EXPECT_TRUE(l->bottleImg->gameObject()->activeSelf());
}

// The taps have to come in rising order of value, and only the values listed as repeatable may
// follow themselves.
TEST_F(Levels091, Level117LetsTheTwosRepeatButNoOtherValue) {
  auto* l = Show<OrderClickLevel>(117);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->canRepeatNumber, (std::vector<int>{0, 2}));
  Run("tap Sled\ntap Bike\ntap Bike\ntap Car\n");  // 0, 2, 2, 4: the same two-wheeler twice still counts
  EXPECT_TRUE(l->isLevelComplete);
  // The level was just won, so it is opened again to give the failing order a clean start.
  host.Open();
  l = Show<OrderClickLevel>(117);
  Run("tap Sled\ntap Bike\ntap Car\ntap Car\n");  // 4 may not repeat
  EXPECT_EQ(l->errorCount(), 1);
}

// The shaken state and the picture of the juice have to change together. After the restart the
// juice counts as unshaken again, so bringing it to Grandpa does nothing until it has been shaken
// anew.
TEST_F(Levels091, Level119OnlyTheShakenJuiceReachesGrandpaAndRestartSettlesItAgain) {
  auto* l = Show<Level119>(119);
  ASSERT_NE(l, nullptr);
  Image* juice = l->meinianda->GetComponent<Image>();
  EXPECT_EQ(juice->sprite, l->meiniandaBeforShake);
  Run("shake 2\n");
  EXPECT_TRUE(l->_shaked);
  EXPECT_EQ(juice->sprite, l->meiniandaAfterShake);
  l->Refresh();
  EXPECT_FALSE(l->_shaked);
  EXPECT_EQ(juice->sprite, l->meiniandaBeforShake);
  Run("drag Juice to Grandpa\nwait 1\n");
  EXPECT_FALSE(l->isLevelComplete);
}

// While the clock rings, the pointer image takes no touches. A tap stops the ringing, sets the
// clock upright and makes the pointer usable until the clock rings again.
TEST_F(Levels091, Level120RingsAgainAfterThreeQuietSecondsAndNeverTwice) {
  auto* l = Show<Level120>(120);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->_shakeTween.IsPlaying());
  EXPECT_FALSE(l->pointImg->raycastTarget);
  Run("tap Clock\nframes 1\n");
  EXPECT_FALSE(l->_shakeTween.IsPlaying());
  EXPECT_TRUE(l->pointImg->raycastTarget);
  EXPECT_EQ(l->clockBtn->transform()->localRotation(), Quat::Identity());
  // The two waits bracket the three seconds: at about 2.8 s the clock is still quiet, and at about
  // 3.2 s it rings again.
  Run("wait 2.8\n");
  EXPECT_FALSE(l->_shakeTween.IsPlaying());
  Run("wait 0.4\n");
  EXPECT_TRUE(l->_shakeTween.IsPlaying());
  EXPECT_FALSE(l->pointImg->raycastTarget);
  // A restart while the 3-second check is pending: the check finds it ringing and adds no second ringing.
  Run("tap Clock\nwait 1\n");
  l->Refresh();
  // The check was started by the tap one second before the restart, so it falls due about 2 s into
  // this wait, while the restarted clock is already ringing.
  Run("wait 2.5\ntap Clock\nframes 1\n");
  EXPECT_FALSE(l->_shakeTween.IsPlaying());
  // Kill returns how many tweens it removed from the clock. The stopped ringing is still counted,
  // so a second one started by the check would make this 2.
  EXPECT_EQ(Tweens::Kill(l->clockBtn->transform()), 1) << "one ringing only";
}

}  // namespace
}  // namespace zn::test
