// The rules of levels 31-60 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include "engine/input/Input.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/Guidance.h"
#include "game/levels/catalogue/Level032.h"
#include "game/levels/catalogue/Level035.h"
#include "game/levels/catalogue/Level041.h"
#include "game/levels/catalogue/Level045.h"
#include "game/levels/catalogue/Level052.h"
#include "game/levels/catalogue/Level053.h"
#include "game/levels/catalogue/Level054.h"
#include "game/levels/catalogue/Level057.h"
#include "game/levels/catalogue/Level060.h"
#include "game/levels/common/LevelText.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels031 = LevelScene;

// The saw allows one attempt per round. The first drop lands on empty ground at -250,150, so the
// second drop, this time on the tree, leaves it standing and counts no error. After Refresh the
// same drop fells the tree and wins.
TEST_F(Levels031, Level032AMissUsesUpTheSawAndRestartGivesItBack) {
  auto* l = Show<Level032>(32);
  ASSERT_NE(l, nullptr);
  // Exactly half a g to the left is lean enough.
  Run("tilt -0.5,0,-0.8\ndrag Saw to @-250,150\nwait 1.2\ndrag Saw to Tree\nwait 2\nexpect not-won\nexpect errors 0\n");
  EXPECT_NEAR(l->tree->localEulerAngles().z, 0, 1e-3f) << "the missed drop used up the attempt";
  l->Refresh();
  EXPECT_FALSE(l->_isTreeDown);
  // No tilt is sent here, so this drop relies on the lean set by the first script still being in
  // force after the restart.
  Run("drag Saw to Tree\nwait 2\nexpect won\n");
  EXPECT_NEAR(l->snail->localPosition().x, 280, 1e-3f);
}

// The rule adds up the names of three tapped objects: 2 + 3 + 4 = 9 is an error, 2 + 3 + 5 = 10
// wins. The markers of a wrong sum stay for a moment before the list is emptied.
TEST_F(Levels031, Level035SumsTheNamesAndClearsTheMarkersHalfASecondAfterAWrongSum) {
  auto* l = Show<Level035>(35);
  ASSERT_NE(l, nullptr);
  Run("tap 2\ntap 3\ntap 4\nexpect errors 1\n");
  EXPECT_EQ(l->_nums.size(), 3u);
  // The two waits bracket the half second: at 0.4 s all three markers are still there, and at 0.6
  // s they are gone.
  Run("wait 0.4\n");
  EXPECT_EQ(l->_nums.size(), 3u);
  Run("wait 0.2\n");
  EXPECT_TRUE(l->_nums.empty());
  // Renamed at play time: the rule reads the names when the third tap lands.
  host.root->Find("6")->SetName("5");
  Run("tap 2\ntap 3\ntap 5\nexpect won\n");
}

// An object whose name cannot be read as a number spoils the sum, and the round ends as one
// ordinary error.
TEST_F(Levels031, Level035ANameThatIsNoNumberIsAWrongSumNotACrash) {
  auto* l = Show<Level035>(35);
  ASSERT_NE(l, nullptr);
  host.root->Find("8")->SetName("eight");
  Run("tap 2\ntap eight\ntap 2\nexpect errors 1\nexpect not-won\n");
  int v = 0;
  // The whole name has to be a number: a digit followed by a letter fails, and so does an empty
  // name, while a minus sign is accepted. The value is checked only after a successful parse.
  EXPECT_FALSE(Level035::ParseName("8a", v));
  EXPECT_FALSE(Level035::ParseName("", v));
  EXPECT_TRUE(Level035::ParseName("-3", v));
  EXPECT_EQ(v, -3);
}

// Winning level 39 raises the count only when it stands at 38; from 2 it stays at 2, so a player
// who jumps ahead does not skip the guides between. The manager is a singleton that outlives the
// level, so each half sets its own starting count.
TEST_F(Levels031, Level039RaisesTheGuideCountOnlyFromTheLevelBeforeIt) {
  GuidenceManager::Instance().SetGuideCount(2);
  Show<LevelBasePage>(39);
  Run("tap Button\nexpect won\n");
  EXPECT_EQ(GuidenceManager::Instance().guideCount(), 2);
  GuidenceManager::Instance().SetGuideCount(38);
  Show<LevelBasePage>(39);
  Run("tap Button\nexpect won\n");
  EXPECT_EQ(GuidenceManager::Instance().guideCount(), 39);
}

TEST_F(Levels031, Level041ComparesOnTheScreenAndRestartPutsTheQuestionBack) {
  auto* l = Show<Level041>(41);
  ASSERT_NE(l, nullptr);
  Vec3 home = l->levelQuestionText->transform()->localPosition();
  Run("drag ContentName to @0,-330\n");
  EXPECT_TRUE(l->FirstAboveQuestion());
  l->Refresh();
  EXPECT_FALSE(l->FirstAboveQuestion());
  EXPECT_NEAR(l->levelQuestionText->transform()->localPosition().y, home.y, 1e-3f);
}

// The drops appear one after another. A restart in the middle has to hide those already shown and
// also cancel those still waiting, and the two seconds afterwards give any leftover timer time to
// show itself.
TEST_F(Levels031, Level045ARestartDuringTheRainStopsTheDropsStillToCome) {
  auto* l = Show<Level045>(45);
  ASSERT_NE(l, nullptr);
  Run("tap Cloud\nwait 0.25\n");
  int shown = 0;
  for (auto& d : l->shuidi) shown += d->activeSelf();
  // At least two drops prove the rain is running, and fewer than all prove some are still pending.
  // Without the upper bound the check after the restart would prove nothing.
  EXPECT_GE(shown, 2);
  EXPECT_LT(shown, int(l->shuidi.size()));
  l->Refresh();
  Run("wait 2\n");
  for (auto& d : l->shuidi) EXPECT_FALSE(d->activeSelf());
  EXPECT_NEAR(l->qiuyinTransform->localPosition().y, l->qiuyinVector.y, 1e-3f) << "the worm stays down";
  Run("tap Worm\nexpect not-won\n");
}

// Whichever car is dragged, the other follows. The right car is pulled by its child Rear and the
// left car by itself, and the gap has to hold both ways. Stopping off the parking spot is neither
// a win nor an error.
TEST_F(Levels031, Level052TheCarsStayExactly750ApartAndAMissedSpotDoesNothing) {
  auto* l = Show<Level052>(52);
  ASSERT_NE(l, nullptr);
  auto gap = [&] { return l->rightCar->transform()->localPosition().x - l->leftCar->transform()->localPosition().x; };
  Run("drag RightCar/Rear to @300,-130\n");
  EXPECT_NEAR(gap(), 750, 1e-3f);
  Run("drag LeftCar to @-150,-130\n");
  EXPECT_NEAR(gap(), 750, 1e-3f);
  EXPECT_FALSE(l->Parked());
  Run("wait 0.5\nexpect not-won\nexpect errors 0\n");
  l->Refresh();
  EXPECT_NEAR(l->leftCar->transform()->localPosition().x, -630, 1e-3f);
}

TEST_F(Levels031, Level053WinsOnlyWhenAnEnlargingStepPassesTwoAndAHalf) {
  auto* l = Show<Level053>(53);
  ASSERT_NE(l, nullptr);
  // A pinch's first step always reads as spreading (there is no earlier distance): 2.2 becomes 2.42.
  l->chuanTransform->SetLocalScale({2.2f, 2.2f, 1});
  // The first step reaches 2.42, which is under 2.5, so nothing is won. From 2.3 that same step
  // would reach about 2.53 and pass the limit. The later steps then have to shrink by more than
  // the first one added to end below 2.2.
  Run("pinch in\nwait 0.2\nexpect not-won\n");
  EXPECT_LT(l->chuanTransform->localScale().x, 2.2f);
  l->Refresh();
  EXPECT_FLOAT_EQ(l->chuanTransform->localScale().x, 1);
}

// Both ends of the window, -390 and -373, belong to the hole, and a tenth of a unit beyond either
// end is already outside.
TEST(Level054Hole, WindowOfTheHole) {
  EXPECT_TRUE(Level054::InHole(-373));
  EXPECT_TRUE(Level054::InHole(-390));
  EXPECT_FALSE(Level054::InHole(-372.9f));
  EXPECT_FALSE(Level054::InHole(-390.1f));
}

// Half of 750 x 1334 is 375 x 667. Standing exactly on the edge is not out, and passing it on one
// axis is enough.
TEST(Level057Out, StrictlyBeyondHalfTheLevel) {
  const Vec2 level{750, 1334};
  EXPECT_FALSE(Level057::IsOut({375, 0, 0}, level));
  EXPECT_TRUE(Level057::IsOut({375.5f, 0, 0}, level));
  EXPECT_TRUE(Level057::IsOut({0, -667.5f, 0}, level));
}

// The dog is held by its tail, so the pointer stops at 370, inside the 375 edge, while the dog's
// own position ends beyond it. Holding the dog back at the edge would make this level impossible
// to win this way.
TEST_F(Levels031, Level057TheDogMayLeaveByHalfItsSize) {
  Show<LevelBasePage>(57);
  Run("drag Dog/Tail to @370,-130\nexpect won\n");
  EXPECT_GT(host.root->Find("Dog")->transform()->localPosition().x, 375);
}

TEST_F(Levels031, Level060HundredPlainTapsWinTheNinetyNinthDoesNot) {
  auto* l = Show<Level060>(60);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->numFlag->text(), "");
  Run("repeat 99 tap TapBtn\nexpect not-won\nexpect text Counter \"99\"\ntap TapBtn\nexpect won\n");
}

// The rubs on both zeros share one counter, and each rub sets the opacity of the zero it touches:
// 0.66 for the first, 0.33 for the second, 0 for the third.
TEST_F(Levels031, Level060OneRubCountForBothZerosAndRestartBringsThemBack) {
  auto* l = Show<Level060>(60);
  ASSERT_NE(l, nullptr);
  Run("tap Zero1\n");
  EXPECT_NEAR(l->_texts[0]->color().a, 0.66f, 1e-3f);
  Run("tap Zero1\n");
  EXPECT_NEAR(l->_texts[0]->color().a, 0.33f, 1e-3f);
  // This is the third rub, so Zero2 goes from fully visible straight to 0, while Zero1 keeps its
  // 0.33. With the zeros rubbed away, the taps needed drop from 100 to 1.
  Run("hold Zero2 1.2\n");
  EXPECT_EQ(l->_texts[1]->color().a, 0);
  EXPECT_EQ(l->_maxTapCount, 1);
  EXPECT_EQ(l->numFlag->text(), "") << "no tap yet, so no count is shown";
  Run("tap Zero1\n");
  EXPECT_NEAR(l->_texts[0]->color().a, 0.33f, 1e-3f) << "a fourth rub does nothing";
  l->Refresh();
  for (auto& t : l->_texts) EXPECT_EQ(t->color().a, 1);
  EXPECT_EQ(l->_maxTapCount, 100);
  EXPECT_EQ(l->_curTapCount, 0);
}

}  // namespace
}  // namespace zn::test

namespace zn::test {
namespace {

// The draggable copies of hidden words stand on the words in every language, at the fitted size.
TEST(Levels031HiddenWords, CopiesCoverTheHiddenGlyphsInEveryLanguage) {
  struct Case {
    int level;
    std::vector<std::string> copies;  // in glyph order
    std::vector<size_t> glyphs;       // hidden glyphs each copy covers
  };
  // Level 58 hides one glyph and level 60 hides two, with one copy for each glyph, so the number
  // of boxes has to equal the number of copies before they are compared pair by pair.
  const Case cases[] = {{58, {"Dot"}, {1}}, {60, {"Zero1", "Zero2"}, {1, 1}}};
  // Each language gets its own host, closed at the end of the round, so no level or text carries
  // over to the next language.
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"}) {
    LevelHost host;
    host.Open(lang);
    for (const Case& c : cases) {
      std::string error;
      ASSERT_TRUE(host.ShowLevel(c.level, false, error)) << error;
      host.StepFrame();
      Text& q = *host.level->levelQuestionText;
      std::vector<Rect> boxes = HiddenGlyphBoxes(q);
      ASSERT_EQ(boxes.size(), c.copies.size()) << lang << " " << c.level;
      for (size_t i = 0; i < c.copies.size(); ++i) {
        GameObject* copy = host.root->Find(c.copies[i]);
        ASSERT_NE(copy, nullptr);
        // The box is in the question's local space, so its centre is taken to world space before
        // it is compared with the copy's position. A box at x 10 that is 20 wide has its centre at
        // x 20.
        Vec3 want = q.transform()->TransformPoint({boxes[i].x + boxes[i].width / 2, boxes[i].y + boxes[i].height / 2, 0});
        Vec3 got = copy->transform()->position();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << lang << " " << c.copies[i];
        EXPECT_NEAR(got.y, want.y, 1e-3f) << lang << " " << c.copies[i];
        // The fitted size is rounded to the nearest whole number for the copy: 35.6 would ask for
        // 36.
        EXPECT_EQ(copy->GetComponent<Text>()->fontSize, int(std::lround(q.layout().fontSize))) << lang;
      }
    }
    // The bread: one copy over the whole hidden word, whatever its length in the language.
    std::string error;
    ASSERT_TRUE(host.ShowLevel(46, false, error)) << error;
    host.StepFrame();
    Text& q = *host.level->levelQuestionText;
    std::vector<Rect> boxes = HiddenGlyphBoxes(q);
    ASSERT_FALSE(boxes.empty()) << lang;
    // The word runs from the left edge of its first box to the right edge of its last, so the
    // middle between them is right for one glyph as well as for many. Only x is compared, so y can
    // stay 0.
    Vec3 left = q.transform()->TransformPoint({boxes.front().x, 0, 0});
    Vec3 right = q.transform()->TransformPoint({boxes.back().xMax(), 0, 0});
    EXPECT_NEAR(host.root->Find("Bread")->transform()->position().x, (left.x + right.x) / 2, 1e-3f) << lang;
    // Asking for one glyph more than the question hides has to be refused, not fitted to the
    // glyphs that exist.
    EXPECT_FALSE(CoverHiddenGlyphs(q, *host.root->Find("Bread")->rectTransform(), 0, boxes.size() + 1));
    host.Close();
  }
}

}  // namespace
}  // namespace zn::test
