// The rules of levels 121-150 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include "engine/core/Transform.h"
#include "game/levels/catalogue/Level124.h"
#include "game/levels/catalogue/Level127.h"
#include "game/levels/catalogue/Level128.h"
#include "game/levels/catalogue/Level131.h"
#include "game/levels/catalogue/Level133.h"
#include "game/levels/catalogue/Level134.h"
#include "game/levels/catalogue/Level139.h"
#include "game/levels/common/TypedNumber.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels121 = LevelScene;

// The accepted texts show what is tolerated: spaces around the number and one sign. Letters, a gap
// between digits, a decimal point and a value too large for int are all refused. The value is
// compared for accepted texts alone, so what v holds after a refusal is left open.
TEST(TypedNumber, OnlyOnePlainWholeNumberInRangeCounts) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"43215", true, 43215}, {" 8 ", true, 8}, {"+8", true, 8}, {"-3", true, -3}, {"", false, 0},
               {"   ", false, 0},     {"8a", false, 0},  {"4 3", false, 0}, {"99999999999", false, 0},
               {"+", false, 0},      {"8.0", false, 0}};
  for (const Case& c : cases) {
    int v = 0;
    EXPECT_EQ(levels::ParseTypedInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(Levels121, Level124ATouchRestartsTheWaitAndTheLabelNeverShowsEightOrMore) {
  auto* l = Show<Level124>(124);
  ASSERT_NE(l, nullptr);
  Run("wait 5.5\n");
  EXPECT_TRUE(l->numText->gameObject()->activeSelf());
  EXPECT_EQ(l->numText->text(), "6");  // 7 after three whole seconds, 6 after five
  // Released again: no number from the old count stays on screen.
  Run("press @0,0\nframes 2\nrelease @0,0\nframes 2\n");
  EXPECT_FALSE(l->numText->gameObject()->activeSelf());
  // Twenty half-second steps give ten untouched seconds, and the label is sampled after each. Its
  // text is parsed just while it is showing, because std::stoi throws on text without digits. The
  // same ten seconds must also be long enough for the win expected below.
  for (int i = 0; i < 20; ++i) {
    Run("wait 0.5\n");
    if (l->numText->gameObject()->activeSelf()) {
      EXPECT_LT(std::stoi(l->numText->text()), 8);
    }
  }
  Run("expect won\n");
}

TEST_F(Levels121, Level127TextThatIsNoNumberIsAWrongAnswerAndClearsTheField) {
  auto* l = Show<Level127>(127);
  ASSERT_NE(l, nullptr);
  // One text has a letter behind the digits, the other has fourteen digits and does not fit an
  // int. Each commit must count as an error of its own, which makes the two errors checked after
  // the loop.
  for (const char* typed : {"4321x", "99999999999999"}) {
    l->mInput->SetText(typed);
    l->ClickCommit();
    EXPECT_EQ(l->mInput->text(), "");
  }
  EXPECT_EQ(l->errorCount(), 2);
  EXPECT_FALSE(l->isLevelComplete);
}

TEST_F(Levels121, Level128WinsOnlyWhenAnEnlargingStepPassesTwoPointFour) {
  auto* l = Show<Level128>(128);
  ASSERT_NE(l, nullptr);
  l->blank->SetLocalScale({0.12f, 0.12f, 1});
  // Twenty enlarging steps from 0.12 reach about 0.81, so this pinch enlarges without coming near
  // the limit.
  Run("pinch out\nwait 0.2\nexpect not-won\n");  // 0.12 x 1.1^20 stays under 2.4
  l->Refresh();
  EXPECT_NEAR(l->blank->localScale().x, 1, 1e-5f);
}

TEST_F(Levels121, Level131RedAtNineResetsAndTenPressesReachEleven) {
  auto* l = Show<Level131>(131);
  ASSERT_NE(l, nullptr);
  std::vector<int> seen;
  for (int i = 0; i < 10; ++i) {
    Run("tap Blue\n");
    seen.push_back(l->_count);
  }
  // The seventh press takes the count from 6 to 8, so 7 does not appear, and from there the count
  // runs one ahead of the number of presses.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11}));
}

TEST_F(Levels121, Level133ABalancedStartIsNoWinAndAWinNeedsTheBalanceStillLevelASecondLater) {
  auto* l = Show<Level133>(133);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->_leftCount, 10);
  EXPECT_EQ(l->_rightCount, 4);
  EXPECT_EQ(Level133::Weight(l->cat->gameObject()), 4);
  l->cat->gameObject()->SetName("heavy");
  EXPECT_EQ(Level133::Weight(l->cat->gameObject()), 0) << "a name that is no number weighs nothing";
  // Weight reads the object's name, so the 4 has to be back before the drags below, or the cat
  // would count as 0 on its new side.
  l->cat->gameObject()->SetName("4");
  // Balanced by the two moves, then unbalanced again within the second: no win.
  Run("drag $cat to $right\nwait 0.6\ndrag $wenzi to $left\nwait 0.3\ndrag $money to $left\nwait 1.5\nexpect not-won\n");
  // The total is 14, so level means 7 on each side. The cat's 4 turns 10 and 4 into 6 and 8, a
  // weight of 1 going left makes 7 and 7, and a 3 going left ends at 10 and 4 again.
  EXPECT_EQ(l->_leftCount, 10);
  EXPECT_EQ(l->_rightCount, 4);
  EXPECT_NEAR(l->chen->localEulerAngles().z, 30, 0.5f);
}

TEST_F(Levels121, Level134ASlowStrokeStillDrawsAndTheGapIsFilledEvery15Units) {
  auto* l = Show<Level134>(134);
  ASSERT_NE(l, nullptr);
  // The list is emptied first so that the sizes below count just the points added here.
  l->posList.clear();
  l->AddPoint({100, 100, 0});
  l->AddPoint({105, 100, 0});  // under 15 units: the point itself still counts
  EXPECT_EQ(l->posList.size(), 2u);
  l->AddPoint({150, 100, 0});  // 45 units: n = 4, three fill-ins and the point
  ASSERT_EQ(l->posList.size(), 6u);
  // With n = 4 the spacing is 45 / 4 = 11.25, which puts the fill-ins at 116.25, 127.5 and 138.75
  // and the new point itself last.
  EXPECT_NEAR(l->posList[2].x, 116.25f, 1e-3f);
  EXPECT_NEAR(l->posList[4].x, 138.75f, 1e-3f);
  EXPECT_NEAR(l->posList[5].x, 150, 1e-3f);
  EXPECT_FALSE(l->_finished);
  l->AddPoint(l->_firstPos + Vec3{29, 0, 0});
  EXPECT_TRUE(l->_finished);
}

TEST_F(Levels121, Level134AStrokeThatMissesTheTapLeavesNoLine) {
  auto* l = Show<Level134>(134);
  ASSERT_NE(l, nullptr);
  Run("finger 1 down @190,150\nfinger 1 move @0,0\nfinger 1 move @-100,-100\nframes 1\n");
  // The stroke must have left pieces on the trail before the finger lifts, otherwise the count of
  // zero afterwards would prove nothing.
  EXPECT_GT(l->trail->childCount(), 5);
  Run("finger 1 up @-100,-100\nframes 2\nexpect not-won\n");
  EXPECT_EQ(l->trail->childCount(), 0);
  EXPECT_TRUE(l->posList.empty());
}

TEST_F(Levels121, Level139TiltWindowsAndRestart) {
  // -90 and 270 are the same rotation, so both must fall in the window. -270 likewise stands for
  // 90, which tilts left and is refused by the right-hand check.
  EXPECT_TRUE(Level139::TiltedRight(-90));
  EXPECT_TRUE(Level139::TiltedRight(270));
  EXPECT_FALSE(Level139::TiltedRight(-70));
  EXPECT_FALSE(Level139::TiltedRight(90));
  EXPECT_TRUE(Level139::TiltedLeft(-270));
  EXPECT_FALSE(Level139::TiltedLeft(110));
  auto* l = Show<Level139>(139);
  ASSERT_NE(l, nullptr);
  l->OnPointBeFire(l->mPoint_1->gameObject());
  EXPECT_FALSE(l->mFired_first) << "a contact without the match in hand lights nothing";
  Run("drag Match to Candles/C1\ndrag Match to Candles/C3\n");
  EXPECT_EQ(l->mFired_first.get(), l->mPoint_1.get()) << "only the first candle hit counts";
  Run("gyro 90,90,0\nwait 0.3\nexpect not-won\n");  // candle 1 has no neighbour on the left
  l->Refresh();
  EXPECT_FALSE(l->mFired_first);
  EXPECT_FALSE(l->mPoint_1->isFire);
}

}  // namespace
}  // namespace zn::test
