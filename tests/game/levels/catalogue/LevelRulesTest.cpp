// The rules of levels 1-30 that a walkthrough does not reach: restarts, limits and odd cases.
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/Guidance.h"
#include "game/levels/catalogue/Level001.h"
#include "game/levels/catalogue/Level005.h"
#include "game/levels/catalogue/Level009.h"
#include "game/levels/catalogue/Level013.h"
#include "game/levels/catalogue/Level021.h"
#include "game/levels/catalogue/Level023.h"
#include "game/levels/catalogue/Level027.h"
#include "game/levels/catalogue/Level030.h"
#include "game/levels/common/LevelText.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using LevelRules = LevelScene;

TEST_F(LevelRules, Level001WinnerMovesLastOnRestartAndGuideCountRises) {
  auto* l = Show<Level001>(1);
  ASSERT_NE(l, nullptr);
  auto hen = l->_sprite;
  // The restart puts the winning picture on the last button, so B1 turns wrong and B4 right;
  // showing the level anew further down has it on B1 again.
  l->Refresh();
  EXPECT_EQ(l->buttons.back()->GetComponent<Image>()->sprite, hen);
  EXPECT_NE(l->buttons.front()->GetComponent<Image>()->sprite, hen);
  Run("tap Birds/B1\nexpect errors 1\ntap Birds/B4\nexpect won\n");
  EXPECT_EQ(GuidenceManager::Instance().guideCount(), 1);
  // A player whose count is already past this level does not raise it again.
  GuidenceManager::Instance().SetGuideCount(5);
  Show<Level001>(1);
  Run("tap Birds/B1\nexpect won\n");
  EXPECT_EQ(GuidenceManager::Instance().guideCount(), 5);
}

TEST_F(LevelRules, Level001ShakesAButtonEveryTwoAndAHalfSeconds) {
  auto* l = Show<Level001>(1);
  Run("wait 2.6\n");
  // A timer that started over at the 2.5 second shake would read about 0.1 here.
  EXPECT_GT(l->currentTime, 2.4f);
  int rotated = 0;
  for (auto& b : l->buttons) rotated += std::abs(b->transform()->localEulerAngles().z) > 0.01f;
  EXPECT_EQ(rotated, 1);
}

TEST_F(LevelRules, Level001HandShowsAfterEightSecondsOnlyForANewPlayer) {
  Show<Level001>(1);
  Run("wait 7\nexpect inactive Hand\nwait 1.5\nexpect active Hand\n");
  GuidenceManager::Instance().SetGuideCount(2);
  Show<Level001>(1);
  Run("wait 9\nexpect inactive Hand\n");
}

TEST_F(LevelRules, Level002HandFollowsTheFirstWin) {
  Show<LevelBasePage>(2);
  Run("wait 9\nexpect inactive Hand\n");
  GuidenceManager::Instance().SetGuideCount(1);
  Show<LevelBasePage>(2);
  Run("wait 9\nexpect active Hand\n");
}

TEST(Level005Limit, CentreExactlyOnTheLimitIsNotOut) {
  const Vec2 size{150, 150};
  // Half the picture is 75, so its edge is at 300 + 75 = 375, exactly half the 750 width.
  // Vertically 592 + 75 = 667 is half of 1334, and 593 goes one over.
  EXPECT_FALSE(Level005::SticksOut({300, 0}, size, 1334));
  EXPECT_TRUE(Level005::SticksOut({300.5f, 0}, size, 1334));
  EXPECT_FALSE(Level005::SticksOut({0, 592}, size, 1334));
  EXPECT_TRUE(Level005::SticksOut({0, -593}, size, 1334));
}

TEST_F(LevelRules, Level007DropBetweenTwoMergesWithTheFirstInListOrder) {
  Show<LevelBasePage>(7);
  // Ball2 and Ball4 both lie within reach of a drop between them; Ball2 comes first in the list.
  Run("drag Ball4 to @205,-40\nframes 1\n");
  Run("drag Ball1 to @205,75\nwait 0.6\nexpect inactive Ball1\nexpect active Ball2\nexpect active Ball4\n");
  EXPECT_NEAR(host.root->Find("Ball2")->transform()->localScale().x, 1 + 1.f / 3, 1e-3f);
}

TEST_F(LevelRules, Level009WrongScoresMoveTheMarkAndLabelsAreLocalised) {
  auto* l = Show<Level009>(9);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->listBtn[4]->GetComponentInChildren<Text>()->text(), "100 points");
  // The index counts from zero, so Score3 gives 2 and the picture at 2 takes the other sprite.
  Run("tap Scores/Score3\nexpect errors 1\nexpect field $_index 2\n");
  EXPECT_EQ(l->imageList[2]->sprite, l->sprite2);
  EXPECT_EQ(l->imageList[0]->sprite, l->sprite1);
  // The high score goes through the rating popup, not through the level's own win.
  Run("tap Scores/Score5\nwait 1\nexpect popup ScorePopUp\nexpect not-won\n");
  EXPECT_TRUE(host.finishedLevels.empty());
  l->Refresh();
  EXPECT_EQ(l->_index, -1);
}

TEST_F(LevelRules, Level013PairThreeFourAlsoWinsAndAReleaseRestoresAfterASecond) {
  auto* l = Show<Level013>(13);
  ASSERT_NE(l, nullptr);
  // One node alone is an error and shows a line for about a second; the check after 1.1 s falls
  // behind the restore.
  Run("tap Circuit/Node4\nexpect errors 1\nexpect active Circuit/Line0\nwait 1.1\nexpect inactive Circuit/Line0\n");
  EXPECT_EQ(l->_images[2]->sprite, nullptr);
  // Neither finger is lifted, so both nodes are held together when the win is checked, which a
  // plain tap could not do.
  Run("finger 1 down Circuit/Node3\nframes 1\nfinger 2 down Circuit/Node4\nframes 1\nexpect won\n"
      "expect active Circuit/Line1\n");
  EXPECT_EQ(l->_images[3]->sprite, l->OkSprite);
}

TEST_F(LevelRules, Level014ShortBurstsNeverBringTheChick) {
  Show<LevelBasePage>(14);
  // Six drags of half a second make 3 seconds of movement in total, but the 1.2 second rests
  // between them keep it from adding up, and nothing counts as an error.
  for (int i = 0; i < 3; ++i) Run("drag Hen1 to @-100,100 in 0.5\nwait 1.2\ndrag Hen1 to @-210,-60 in 0.5\nwait 1.2\n");
  Run("expect inactive Chick\nexpect errors 0\n");
}

TEST_F(LevelRules, Level021QuickTapsFadeFromThePartialAlpha) {
  auto* l = Show<Level021>(21);
  ASSERT_NE(l, nullptr);
  // The second tap cuts in after 10 frames, before the first fade has run its course. Two full
  // fades would bring the alpha down to about 0.34; starting from the partly faded value leaves
  // more.
  Run("tap SmokeFront\nframes 10\ntap SmokeFront\nwait 0.6\n");
  float a = l->yan2->color().a;
  EXPECT_GT(a, 0.34f + 0.01f);  // more than two full steps are left
  EXPECT_LT(a, 0.67f);
  Run("expect not-won\n");
}

TEST_F(LevelRules, Level023And030HideTheirWordsButKeepThePlace) {
  auto* l = Show<LevelBasePage>(23);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->levelQuestionText->text(), "Which animal is invisible?\n🐶 🐱 <color=#00000000>🐰</color> 🐭");
  // A language switch sets the question again, hidden again (and not wrapped twice).
  l->LanguageSwitch();
  EXPECT_EQ(l->levelQuestionText->text(), "Which animal is invisible?\n🐶 🐱 <color=#00000000>🐰</color> 🐭");
  // Each match keeps the spelling found in the text, and Stoppschild is wrapped once as a whole
  // although shorter words come before it in the list.
  EXPECT_EQ(HideWords("Stoppschild und STOP und stop", {"STOP", "stop", "Stoppschild"}),
            "<color=#00000000>Stoppschild</color> und <color=#00000000>STOP</color> und "
            "<color=#00000000>stop</color>");
  // Matches may stand side by side with no space between them; each gets its own tags.
  EXPECT_EQ(HideWords("停止停止", {"停止"}), "<color=#00000000>停止</color><color=#00000000>停止</color>");
}

TEST_F(LevelRules, Level027ThreeTapsOnTheFirstIsWrongAndInputWaitsForTheRestart) {
  auto* l = Show<Level027>(27);
  ASSERT_NE(l, nullptr);
  // The tap on Two lands while PreventClick is active and must leave no trace: the error count
  // stays at 1 and, after the restart, clickBtn is empty.
  Run("tap Three\ntap Three\ntap Three\nexpect errors 1\nexpect active PreventClick\ntap Two\n");
  EXPECT_EQ(l->_errorCount, 1);
  Run("wait 0.6\nexpect inactive PreventClick\n");
  EXPECT_TRUE(l->clickBtn.empty());
}

// The word a player drags is the one on stop signs where they live, and it is the word missing
// from their question: hidden there, not gone.
TEST_F(LevelRules, Level030DragsTheLocalSignWordHiddenInTheQuestion) {
  const std::pair<const char*, const char*> cases[] = {{"en", "STOP"}, {"cn", "停"},   {"pt", "PARE"},
                                                       {"es", "STOP"}, {"de", "STOP"}, {"ja", "止まれ"}};
  for (auto [lang, word] : cases) {
    SCOPED_TRACE(lang);
    // SetUp has already opened the host in English. Closing puts the old sprite loader back, and
    // opening again loads the texts and questions of the new language.
    host.Close();
    host.Open(lang);
    auto* l = Show<Level030>(30);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->dragMoves[0]->GetComponent<Text>()->text(), word);
    const std::string& q = l->levelQuestionText->text();
    const std::string hidden = std::string("<color=#00000000>") + word + "</color>";
    ASSERT_NE(q.find(hidden), std::string::npos) << q;
    // Nowhere else in the question is the word to be read.
    std::string rest = q;
    // Just the first hidden occurrence is cut out, so a second one, even a hidden one, would fail
    // the check.
    rest.erase(rest.find(hidden), hidden.size());
    EXPECT_EQ(rest.find(word), std::string::npos) << q;
    Run("drag Word to Sign\nwait 0.6\nexpect won\n");
  }
}

TEST_F(LevelRules, Level030WordBehindTheCarComesInOnTheWin) {
  Show<LevelBasePage>(30);
  // The car is checked before the drag too, so its appearing is tied to the win and not to the
  // start of the level.
  Run("expect inactive Car\ndrag Word to Sign\nwait 0.6\nexpect won\nexpect active Car\n");
}

}  // namespace
}  // namespace zn::test
