// The rules of levels 151-180 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/InputField.h"
#include "game/app/Global.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/EventCallBack.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/levels/catalogue/Level151.h"
#include "game/levels/catalogue/Level154.h"
#include "game/levels/archetypes/AnimalMove.h"
#include "game/levels/catalogue/Level155.h"
#include "game/levels/catalogue/Level156.h"
#include "game/levels/catalogue/Level158.h"
#include "game/levels/catalogue/Level159.h"
#include "game/levels/catalogue/Level160.h"
#include "game/levels/catalogue/Level162.h"
#include "game/levels/catalogue/Level171.h"
#include "game/levels/catalogue/Level173.h"
#include "game/levels/catalogue/Level164.h"
#include "game/levels/catalogue/Level165.h"
#include "game/levels/catalogue/Level166.h"
#include "game/levels/catalogue/Level168.h"
#include "game/levels/catalogue/Level177.h"
#include "game/levels/catalogue/Level180.h"
#include "game/levels/common/LevelText.h"
#include "game/levels/catalogue/Level170.h"
#include "game/levels/catalogue/Level172.h"
#include "game/levels/catalogue/Level178.h"
#include "game/levels/catalogue/Level179.h"
#include "game/levels/catalogue/Level163.h"
#include "game/levels/common/TypedNumber.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels151 = LevelScene;

// Spaces at the ends, one sign and leading zeros are accepted, and the int limits are tried on
// both sides: 2147483647 is read, 2147483648 is not. The lowest int is written as -2147483647 - 1
// because 2147483648 does not fit an int, so a minus in front of it would work on a wider type.
// Comparing whole optionals checks refusal and value in one step.
TEST(TypedNumber, ReadsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"410", 410},      {" 20 ", 20},  {"-3", -3},         {"+6", 6},          {"007", 7},
               {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"4.0", std::nullopt},
               {"6a", std::nullopt}, {"1 0", std::nullopt}, {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(Levels151, TypedAnswersRejectWhatIsNoNumberAndRestartEmptiesTheField) {
  auto* l = Show<Level163>(163);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->mInput.get(), nullptr);
  EXPECT_EQ(l->correctValue, 410);
  l->mInput->SetText("abc");
  Run("tap Panel/ok\nexpect errors 1\n");
  l->mInput->SetText("410");
  // The right answer is typed but not confirmed, so the restart has something to clear. The next
  // tap on ok then judges an empty field and raises the errors from 1 to 2, which also shows that
  // Refresh keeps the error count.
  l->Refresh();
  EXPECT_EQ(l->mInput->text(), "");
  Run("tap Panel/ok\nexpect errors 2\nexpect not-won\n");
  l->mInput->SetText(" 410");
  Run("tap Panel/ok\nexpect won\n");
}

// The second point must lie 229 to the right of the first, give or take 15, and at most 15 higher
// or lower. The limits 214, 244 and 15 count, while a tenth beyond them does not. At -229 the
// pieces are in the wrong order, so the sides are not interchangeable. The first point is kept off
// the origin so that the difference matters and not the position.
TEST(Level158Rule, TheBoundsThemselvesStillCount) {
  struct Case {
    float dx, dy;
    bool beside;
  } cases[] = {{214, 0, true}, {244, 0, true}, {229, 15, true}, {229, -15, true}, {213.9f, 0, false},
               {244.1f, 0, false}, {229, 15.1f, false}, {-229, 0, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Level158::Beside({100, -40, 0}, {100 + c.dx, -40 + c.dy, 0}), c.beside) << c.dx << "," << c.dy;
}

TEST_F(Levels151, Level158ShowsTheSolvedPictureAloneAndRestartBringsThePiecesBack) {
  auto* l = Show<Level158>(158);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->imageList.size(), 3u);
  EXPECT_FALSE(l->imageList[2]->gameObject()->activeSelf());
  Vec3 home = l->dragMoves[1]->transform()->localPosition();
  // An offset of 214 and 15 is the corner of the permitted area, with both limits reached at once.
  // The piece is placed by hand, so OnEndDrag has to be called for the level to look at it.
  l->dragMoves[1]->transform()->SetLocalPosition(l->dragMoves[0]->transform()->localPosition() + Vec3{214, 15, 0});
  PointerEventData e;
  l->dragMoves[1]->OnEndDrag(e);
  EXPECT_TRUE(l->imageList[2]->gameObject()->activeSelf());
  EXPECT_FALSE(l->imageList[0]->gameObject()->activeSelf());
  // The solved picture is up at once, but the win follows between 0.4 and 0.6 seconds later.
  Run("wait 0.4\nexpect not-won\nwait 0.2\nexpect won\n");
  l->Refresh();
  EXPECT_FALSE(l->imageList[2]->gameObject()->activeSelf());
  EXPECT_TRUE(l->imageList[1]->gameObject()->activeSelf());
  EXPECT_LT(Vec3::Distance(l->dragMoves[1]->transform()->localPosition(), home), 1e-3f);
}

TEST_F(Levels151, Level170SnapsFromFiveUnitsButNotFromMore) {
  auto* l = Show<Level170>(170);
  ASSERT_NE(l, nullptr);
  Transform* piece = l->dragMove->transform();
  Vec3 aim = l->target->localPosition();
  PointerEventData e;
  // Just over five units away the drop is neither a win nor an error, and the player may simply
  // try again.
  piece->SetLocalPosition(aim + Vec3{5.1f, 0, 0});
  l->dragMove->OnEndDrag(e);
  Run("wait 0.3\nexpect not-won\nexpect errors 0\n");
  // An offset of 3 and -4 is exactly five units long, so this drop sits on the limit, which still
  // counts. It also shows that the straight distance is measured and not each axis alone.
  piece->SetLocalPosition(aim + Vec3{3, -4, 0});
  l->dragMove->OnEndDrag(e);
  Run("wait 0.05\nexpect not-won\nwait 0.1\nexpect won\n");
  EXPECT_LT(Vec3::Distance(piece->localPosition(), aim), 1e-3f) << "the piece slid onto its place";
  l->Refresh();
  // The win left the piece on its target, so a restart has to carry it well away again or the
  // level would open already solved.
  EXPECT_GT(Vec3::Distance(piece->localPosition(), aim), 100);
}

TEST_F(Levels151, Level172HidesTheJuiceOnTheWinAndRestartPutsEverythingBack) {
  auto* l = Show<Level172>(172);
  ASSERT_NE(l, nullptr);
  Vec3 bagHome = host.root->Find("Bag")->transform()->localPosition();
  // The bag has to be moved as well as the man, and the picture changes before the win is
  // reported: mSuc is on and the juice off while the level is still not won.
  Run("drag Bag to @-150,-250\ndrag Man to Juice\nwait 0.3\nexpect not-won\n");
  EXPECT_TRUE(l->mSuc->activeSelf());
  EXPECT_FALSE(l->juice->gameObject()->activeSelf());
  Run("wait 0.3\nexpect won\n");
  l->Refresh();
  EXPECT_FALSE(l->mSuc->activeSelf());
  EXPECT_TRUE(l->juice->gameObject()->activeSelf());
  EXPECT_LT(Vec3::Distance(host.root->Find("Bag")->transform()->localPosition(), bagHome), 1e-3f);
}

TEST_F(Levels151, Level179JoinsOnlyStrictlyInsideTheDistances) {
  auto* l = Show<Level179>(179);
  ASSERT_NE(l, nullptr);
  Transform* earth = l->dgs[2]->transform();
  Vec3 mars = l->dgs[3]->transform()->localPosition();
  // Each limit is tried alone with the other axis at zero: exactly 50 sideways fails, and so does
  // exactly 20 up or down. Just inside both at once, at 49.9 and 19.9, the two are joined.
  earth->SetLocalPosition(mars + Vec3{50, 0, 0});
  EXPECT_FALSE(l->Joined());
  earth->SetLocalPosition(mars + Vec3{0, -20, 0});
  EXPECT_FALSE(l->Joined());
  earth->SetLocalPosition(mars + Vec3{-49.9f, 19.9f, 0});
  EXPECT_TRUE(l->Joined());
  // Only the pair reports: Mercury dropped on Mars is nothing.
  l->dgs[0]->transform()->SetLocalPosition(mars);
  // Earth and Mars still stand joined from the step above, so this drag end would win if every
  // planet's drop ran the check. It must not, and the win has to wait for the drag end of dgs[2].
  l->dgs[0]->onDragEnd();
  EXPECT_FALSE(l->isLevelComplete);
  l->dgs[2]->onDragEnd();
  EXPECT_TRUE(l->isLevelComplete);
}

TEST_F(Levels151, Level156HidesTheRightButtonAgainOnRestartAndAnotherShakeBringsItBack) {
  auto* l = Show<Level156>(156);
  ASSERT_NE(l, nullptr);
  Run("shake 2\nwait 0.1\nexpect active Apple\n");
  // The first shake has already brought Apple out, so the restart must hide it and also let a new
  // shake work. The tap at the end proves that the button shown the second time is a working one.
  l->Refresh();
  Run("expect inactive Apple\nwait 1.5\nshake 2\nwait 0.1\nexpect active Apple\ntap Apple\nexpect won\n");
}

TEST(LevelTextRule, BackslashNBecomesALineBreak) {
  EXPECT_EQ(WithLineBreaks("a\\nb\\n\\nc"), "a\nb\n\nc");
  EXPECT_EQ(WithLineBreaks("no break \\t\\"), "no break \\t\\");
  // The C++ text is two backslashes and an n. The first backslash stays as it is, and the second
  // forms a pair with the n and becomes the line break. In the case above, a backslash before a t
  // and one at the very end are left alone.
  EXPECT_EQ(WithLineBreaks("\\\\n"), "\\\n");
}

TEST_F(Levels151, Level166BreaksTheQuestionAndRestartLightsTheRoomAndRearmsThePress) {
  auto* l = Show<Level166>(166);
  ASSERT_NE(l, nullptr);
  // Both checks are needed: one finds a real line break in the question, the other finds no
  // written backslash and n left over.
  EXPECT_NE(l->levelQuestionText->text().find('\n'), std::string::npos);
  EXPECT_EQ(l->levelQuestionText->text().find("\\n"), std::string::npos);
  RectTransform* q = l->levelQuestionText->rectTransform();
  EXPECT_EQ(q->sizeDelta, (Vec2{430, 520}));
  // With a height of 520 the anchored y comes to -484, since -484 + 260 = -224. Adding half the
  // height gives the top edge for a pivot in the middle.
  EXPECT_NEAR(q->anchoredPosition().y + q->sizeDelta.y / 2, -284 + 60, 1e-3f) << "the top edge stays below the title";
  Run("hold Lamp 2.1\nexpect active Star\n");
  EXPECT_EQ(l->contentBGImg->color(), Color::Black());
  l->Refresh();
  EXPECT_EQ(l->contentBGImg->color(), Color::White());
  // The second hold must bring the star out again, which fails if the press is used up by the
  // first one and not armed anew by the restart.
  Run("expect inactive Star\nhold Lamp 2.1\ntap Star\nexpect won\n");
}

TEST_F(Levels151, Level177ShowsTheFastPictureOnlyAfterAShakeAndRestartUndoesIt) {
  auto* l = Show<Level177>(177);
  ASSERT_NE(l, nullptr);
  // The shake swaps the two pictures without winning, so the restart is tried on a level that is
  // still open.
  Run("shake 1.7\nexpect not-won\nexpect active Bright\nexpect inactive Dim\n");
  l->Refresh();
  Run("expect inactive Bright\nexpect active Dim\n");
}

// The rules are asked in order: x grew gives minus the step, otherwise y grew gives minus the
// step, otherwise a decrease gives plus the step, and no movement gives 0. The upside-down window
// lies around 180 degrees with 165 and 195 already outside. Whole turns do not matter: 540 and
// -180 count as 180, and 166 - 360 = -194 counts as 166.
TEST(Level180Rule, TurnsByTheDirectionAndWinsStrictlyWithinFifteenDegrees) {
  EXPECT_EQ(Level180::StepTurn({0, 0}, {5, -9}, 3), -3) << "right beats down";
  EXPECT_EQ(Level180::StepTurn({0, 0}, {-5, 9}, 3), -3) << "up counts when x did not grow";
  EXPECT_EQ(Level180::StepTurn({0, 0}, {-5, -1}, 3), 3);
  EXPECT_EQ(Level180::StepTurn({0, 0}, {0, -1}, 3), 3);
  EXPECT_EQ(Level180::StepTurn({2, 2}, {2, 2}, 3), 0);
  for (float z : {166.0f, 194.0f, 180.0f, -180.0f, 540.0f, 166.0f - 360}) EXPECT_TRUE(Level180::UpsideDown(z)) << z;
  for (float z : {165.0f, 195.0f, 0.0f, 359.0f}) EXPECT_FALSE(Level180::UpsideDown(z)) << z;
}

TEST_F(Levels151, Level180RestartStandsTheNumberUpright) {
  auto* l = Show<Level180>(180);
  ASSERT_NE(l, nullptr);
  Run("drag Number to Number+-150,0 in 0.5\nexpect not-won\n");
  // Dragging left turns the number the positive way. At 84 degrees it is far from the winning
  // window but clearly turned, so the restart has something to undo.
  EXPECT_NEAR(l->numDM->transform()->localEulerAngles().z, 84, 1e-3f);
  l->Refresh();
  EXPECT_NEAR(l->numDM->transform()->localEulerAngles().z, 0, 1e-3f);
}

TEST_F(Levels151, Level151NeedsTheThirtyFifthSidewaysStepAndRestartScrewsTheBulbBackIn) {
  auto* l = Show<Level151>(151);
  ASSERT_NE(l, nullptr);
  // Twenty vertical steps must leave the bulb at its original height, since sideways steps are the
  // ones that unscrew it.
  for (int i = 0; i < 10; ++i) {
    l->OnSwipeStep(SwipeDirection::Up);
    l->OnSwipeStep(SwipeDirection::Down);
  }
  EXPECT_NEAR(l->blub->transform()->localPosition().y, l->org.y, 1e-4f);
  // Right and left alternate, so both directions have to add to the same movement and not cancel
  // out. Each step is worth half a unit: 34 steps make 17, and the next one reaches 17.5 and takes
  // the bulb out.
  for (int i = 0; i < 34; ++i) l->OnSwipeStep(i % 2 ? SwipeDirection::Left : SwipeDirection::Right);
  EXPECT_TRUE(l->blubOpen->activeSelf()) << "17 units is not yet out";
  l->OnSwipeStep(SwipeDirection::Left);
  EXPECT_FALSE(l->blubOpen->activeSelf());
  EXPECT_TRUE(l->blubOff->activeSelf());
  Run("wait 0.4\nexpect not-won\nwait 0.2\nexpect won\n");
  l->Refresh();
  EXPECT_TRUE(l->blubOpen->activeSelf());
  EXPECT_NEAR(l->blub->transform()->localPosition().y, l->org.y, 1e-4f);
}

TEST_F(Levels151, Level154StopsAtZeroAndWantsTheMinusInFront) {
  auto* l = Show<Level154>(154);
  ASSERT_NE(l, nullptr);
  // Reduce at zero must not go below it, because the minus sign is the button itself, moved in
  // front of the number.
  l->Reduce();
  EXPECT_EQ(l->_num, 0);
  for (int i = 0; i < 3; ++i) l->Plus();
  l->Ok();
  EXPECT_EQ(l->errorCount(), 1) << "the right number with the minus behind it";
  Vec3 p = l->label()->transform()->localPosition();
  // One unit to the left of the label is enough for the minus to count as in front. The further
  // Plus then spoils the number, so this error comes from the value and not from the sign.
  l->reduceButton()->transform()->SetLocalPosition(p - Vec3{1, 0, 0});
  l->Plus();
  l->Ok();
  EXPECT_EQ(l->errorCount(), 2) << "the minus in front of the wrong number";
  l->Refresh();
  EXPECT_EQ(l->label()->text(), "0");
  // The minus is not placed again after the restart, so this win also relies on Refresh setting
  // the number back to 0 while leaving the button where it was dragged.
  for (int i = 0; i < 3; ++i) l->Plus();
  l->Ok();
  EXPECT_TRUE(l->isLevelComplete);
}

TEST_F(Levels151, Level159TakesEitherOrderAndRestartForgetsBoth) {
  // On a 750 x 1334 screen the edges are 375 and 667 from the middle. 326 is 49 from the side and
  // counts, 325 is exactly 50 away and does not, and -618 is 49 from the bottom.
  EXPECT_TRUE(Level159::AtTheEdge({326, 0, 0}, {750, 1334}));
  EXPECT_FALSE(Level159::AtTheEdge({325, 0, 0}, {750, 1334}));
  EXPECT_TRUE(Level159::AtTheEdge({0, -618, 0}, {750, 1334}));
  auto* l = Show<Level159>(159);
  ASSERT_NE(l, nullptr);
  Run("drag Cat to @360,-300\ntap Switch3\nexpect won\n");
  l->Refresh();
  // Both halves of the solution are remembered separately, the switch as an index and the cat as a
  // flag. If one of them outlived the restart, the next round would need just the other half.
  EXPECT_EQ(l->_lastPressIndex, -1);
  EXPECT_FALSE(l->_moveOut);
  EXPECT_LT(std::fabs(l->dragMove->transform()->localPosition().x), 300) << "the cat came back in";
}

TEST_F(Levels151, Level160RestartLeavesTheSeedWhereItLiesAndSinksTheTree) {
  auto* l = Show<Level160>(160);
  ASSERT_NE(l, nullptr);
  Run("drag Seed to Pot\n");
  // The position is taken after the drop and not before the drag, because here the restart is
  // expected to leave the seed lying while it resets the tree.
  Vec3 dropped = l->seedDM->transform()->position();
  l->Refresh();
  EXPECT_LT(Vec3::Distance(l->seedDM->transform()->position(), dropped), 1e-4f);
  // Lowering the tree by its own full height is its starting state. The ground line is ten units
  // above the lower screen edge: -(667 - 10) = -657.
  EXPECT_NEAR(l->treeTrans->anchoredPosition().y, -l->treeTrans->sizeDelta.y, 1e-3f);
  EXPECT_NEAR(l->groundLine, -(1334.0f / 2 - 10), 0.5f);
}

TEST_F(Levels151, Level162DodgesEachTimeAndRestartPutsEveryPictureBack) {
  auto* l = Show<Level162>(162);
  ASSERT_NE(l, nullptr);
  Vec3 home = l->images[1]->transform()->localPosition();
  Run("drag Mouse to Cheese\nwait 0.6\ndrag Cat to Cheese\nwait 0.6\nexpect not-won\n");
  // Two drags have run by now, yet images[1] must be exactly one offset of 240 and 100 from home.
  // The drag of the cat therefore adds nothing to it.
  EXPECT_LT(Vec3::Distance(l->images[1]->transform()->localPosition(), home + Vec3{240, 100, 0}), 1e-2f);
  EXPECT_LT(Vec3::Distance(l->images[2]->transform()->localPosition(), l->positons[2]), 1e-3f) << "the cat cannot be dragged";
  l->Refresh();
  EXPECT_LT(Vec3::Distance(l->images[1]->transform()->localPosition(), home), 1e-3f);
}

TEST_F(Levels151, Level171AWrongDoorSpoilsOkEvenAfterBothRightOnes) {
  auto* l = Show<Level171>(171);
  ASSERT_NE(l, nullptr);
  // The tip picture lives in a global, so the level has to put its own there when it opens.
  EXPECT_EQ(Global::tipSprite, l->tipImage);
  Run("tap House2/success1\ntap House6/success2\ntap House3/Door3\ntap Ok\nexpect errors 1\n");
  // Ok after a wrong door clears the two right doors as well as the error mark, and the pictures
  // go back to image1. The next attempt starts from the beginning without a restart.
  EXPECT_FALSE(l->_swipe1Open || l->_swipe2Open || l->_error);
  for (auto& img : l->allSwipeImage) EXPECT_EQ(img->sprite, l->image1);
}

TEST_F(Levels151, Level173RestartCalmsTheSheepAndHidesTheWolf) {
  auto* l = Show<Level173>(173);
  ASSERT_NE(l, nullptr);
  Run("drag Meat to Sheep\ndrag Sheep to @-180,-120\nexpect active Wolf\n");
  EXPECT_EQ(l->mSheep->sprite, l->mSheepTriggerSprite);
  l->Refresh();
  EXPECT_EQ(l->mSheep->sprite, l->mNormalSheepSprite);
  // The sheep can be dragged after it has had the meat. A restart must take that permission away
  // again, so the same drag without the meat, repeated below, no longer brings the wolf.
  EXPECT_FALSE(l->mOpSheepDrag->enabelDrag);
  Run("expect inactive Wolf\ndrag Sheep to @-180,-120\nexpect inactive Wolf\n");
}

TEST_F(Levels151, Level164IgnoresATinyTurnKeepsItCountedAndRestartsBetweenTenAndTheGoal) {
  auto* l = Show<Level164>(164);
  ASSERT_NE(l, nullptr);
  l->Moved({10, 0}, {});
  l->Moved({10, 0.1f}, {});  // under 0.1 apart: the same movement
  EXPECT_EQ(l->_angel, 0);
  // The turn is measured from 10,0 and not from the ignored point. Had 10,0.1 become the
  // reference, about 0.57 degrees would be missing and the result would be near 89.43.
  l->Moved({0, 10}, {});
  EXPECT_NEAR(l->_angel, 90, 1e-3f);
  l->_angel = 10;
  l->Released();
  EXPECT_EQ(l->errorCount(), 0);
  EXPECT_EQ(l->_angel, 10) << "a release at 10 degrees is ignored and the turning stays counted";
  // 1079 is one degree short of three full turns, 3 x 360 = 1080. Unlike the release at 10
  // degrees, this one is an error and wipes both the angle and the last direction, so the next
  // turning starts fresh.
  l->_angel = 1079;
  l->Released();
  EXPECT_EQ(l->errorCount(), 1);
  EXPECT_EQ(l->_angel, 0);
  EXPECT_EQ(l->_lastDelta, Level164::kNone);
  l->_angel = 1080;
  l->Released();
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_EQ(l->ro->sprite, l->afterRoll);
}

TEST_F(Levels151, Level165TheRightToolBeforeSleepIsWrongAndRestartWakesTheBaby) {
  auto* l = Show<Level165>(165);
  ASSERT_NE(l, nullptr);
  Vec3 home = l->tool_3->transform()->localPosition();
  // The baby is still awake, so the scissors cost an error and go back to their place, ready to be
  // used again.
  Run("drag Scissors to Head\nexpect errors 1\n");
  EXPECT_LT(Vec3::Distance(l->tool_3->transform()->localPosition(), home), 1e-3f);
  // The tilt puts the baby to sleep, and the level is then held normally before the scissors are
  // used. The restart below is thus tried after both the sleep and the cut.
  Run("tilt 0,0,0.81\nframes 1\nexpect active Baby2\ntilt 0,-1,0\ndrag Scissors to Head\nwait 0.5\n");
  l->Refresh();
  EXPECT_FALSE(l->triggerSleep);
  EXPECT_LT(Vec3::Distance(l->babyHair->localPosition(), l->hairDefPos), 1e-3f);
  EXPECT_NEAR(l->babyHair->localEulerAngles().z, 0, 1e-3f);
  Run("expect active Baby1\nexpect inactive Baby3\n");
}

TEST_F(Levels151, Level168PullsTheKeyOutKeepingItsPlaceAndRestartHidesItAgain) {
  auto* l = Show<Level168>(168);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->contentBGImg->color(), Color::Black());
  Transform* key = l->images[1]->transform();
  // This pull is 40 units long and too short: the key stays a child of the mat, and the longer
  // pull after it starts from the same spot.
  Run("drag Mat/Key+0,-35 to Mat/Key+0,-75\n");
  EXPECT_EQ(key->parent(), l->images[0]->transform()) << "not out yet";
  Run("drag Mat/Key+0,-35 to Mat+-200,-130\nexpect active Door\n");
  EXPECT_TRUE(l->theKeyIsShow);
  // Once out, the key becomes a sibling of images[0], so it no longer moves or hides together with
  // it.
  EXPECT_EQ(key->parent(), l->images[0]->transform()->parent());
  EXPECT_EQ(l->contentBGImg->color(), Color::White());
  l->Refresh();
  EXPECT_EQ(key->parent(), l->images[0]->transform());
  // positons[1] is a local position, so it fits only after the key is back under its old parent.
  // Checking the parent first keeps the two apart.
  EXPECT_LT(Vec3::Distance(key->localPosition(), l->positons[1]), 1e-3f);
  EXPECT_EQ(l->contentBGImg->color(), Color::Black());
  Run("expect inactive Door\n");
}

TEST_F(Levels151, Level155GrowsOnceOnAStarAndRestartGivesTheLevelsVelocitiesBack) {
  auto* l = Show<Level155>(155);
  ASSERT_NE(l, nullptr);
  // The template gives the rabbit the level's own velocities, so its jump is the same before and after a restart.
  EXPECT_EQ(l->tuzi->jumpUpOffset, l->jumpUpOffset);
  Run("drag Star to Rabbit\n");
  EXPECT_TRUE(l->_zoomUp);
  // The star doubles the size but multiplies both jump velocities by four. They are compared with
  // the level's own fields, which stay unchanged and are what the restart copies back.
  EXPECT_EQ(l->tuzi->jumpUpOffset, l->jumpUpOffset * 4);
  EXPECT_EQ(l->tuzi->jumpDownOffset, l->jumpDownOffset * 4);
  EXPECT_NEAR(l->_tuziTransform->localScale().x, 2, 1e-4f);
  EXPECT_FALSE(l->stars[0]->gameObject()->activeSelf());
  l->Refresh();
  EXPECT_FALSE(l->_zoomUp);
  EXPECT_EQ(l->tuzi->jumpUpOffset, l->jumpUpOffset);
  EXPECT_NEAR(l->_tuziTransform->localScale().x, 1, 1e-4f);
  EXPECT_TRUE(l->stars[0]->gameObject()->activeSelf());
}

TEST_F(Levels151, Level178CountsOnlyHighDropsKeepsTheCarBackUntilTheThirdAndRestartRebuildsTheBridge) {
  auto* l = Show<Level178>(178);
  ASSERT_NE(l, nullptr);
  // One strike lifts the stone by 140 and leaves it 0.4 seconds to fall. Three of these must give
  // a strike count of exactly 3, so each fall counts once.
  auto hit = [&] { Run("drag Stone to Stone+0,140\nwait 0.4\n"); };
  hit();
  hit();
  Run("drag Car to Car+560,0\nexpect not-won\n");
  // The drag asks for 560 units, more than the barrier allows after two strikes, so the car has to
  // stop at or before the line.
  EXPECT_LE(l->car->transform()->localPosition().x, l->barrier) << "the barrier holds before the third hit";
  Run("drag Car to Car+-100,0\n");
  hit();
  Run("wait 0.4\n");
  EXPECT_EQ(l->_strikeTime, 3);
  // With the third strike the car's way is free and the stone can no longer be dragged, which
  // keeps further strikes from being made on the broken bridge.
  EXPECT_TRUE(l->car->barrierX.empty());
  EXPECT_FALSE(l->stone->enableDragMove);
  EXPECT_NEAR(l->stone->transform()->localPosition().y, -345.3f, 1e-2f);
  EXPECT_NEAR(l->bridge->transform()->localPosition().y, -420, 1e-2f);
  l->Refresh();
  EXPECT_EQ(l->_strikeTime, 0);
  ASSERT_EQ(l->car->barrierX.size(), 1u);
  EXPECT_EQ(l->car->barrierX[0], l->barrier);
  EXPECT_TRUE(l->stone->enableDragMove);
  EXPECT_LT(Vec3::Distance(l->stone->transform()->localPosition(), l->stoneDefPos), 1e-3f);
  Run("expect inactive Bridge/Broken\nexpect inactive Bridge/Cracked\n");
  // The first restart has already put the barrier back, so this one meets a list that holds it.
  // Adding it blindly would leave two copies.
  l->Refresh();
  EXPECT_EQ(l->car->barrierX.size(), 1u) << "a second restart adds no second barrier";
}

}  // namespace
}  // namespace zn::test
