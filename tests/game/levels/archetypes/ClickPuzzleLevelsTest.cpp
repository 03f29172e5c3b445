/*
 * Taps the buttons of ordered, summed and right-or-wrong click levels and checks the win, the
 * error marks and the numbered markers that show the attempt so far. In the ordered and summed
 * levels taps gather into an attempt, and a lost attempt is emptied so that the next tap starts
 * afresh. Tests that loop over cases reset the world and build a new canvas after each case; they
 * clear the marks by hand, since those live in the fixture and outlast the reset.
 */
#include <gtest/gtest.h>

#include "engine/render/Text.h"
#include "game/levels/archetypes/ClickPuzzleLevels.h"
#include "tests/game/levels/archetypes/ArchetypeScene.h"

namespace zn::test {
namespace {

class ClickPuzzleTest : public ArchetypeScene {
 public:
  // Takes the level's direct children whose name starts with NumFlag (rfind at position 0 is a
  // prefix test). Objects waiting to be destroyed are still children, so they are skipped to count
  // just the markers that remain.
  std::vector<GameObject*> Markers() const {
    std::vector<GameObject*> out;
    for (int i = 0; i < root->childCount(); ++i)
      if (root->GetChild(i)->name().rfind("NumFlag", 0) == 0 && !root->GetChild(i)->destroyPending())
        out.push_back(root->GetChild(i));
    return out;
  }
};

TEST_F(ClickPuzzleTest, MarkerOffsets) {
  struct Case {
    int n;
    Vec2 want;
  };
  // Markers 1 to 3 go down the left side and 4 to 6 down the right; from 7 on they stay at the
  // middle of the right side.
  for (Case c : {Case{1, {-30, 30}}, Case{2, {-30, 0}}, Case{3, {-30, -30}}, Case{4, {30, 30}}, Case{5, {30, 0}},
                 Case{6, {30, -30}}, Case{7, {30, 0}}, Case{12, {30, 0}}}) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(NumFlagOffset(c.n, 80, 80), c.want);
  }
}

TEST_F(ClickPuzzleTest, OrderedTapsWinAndDisorderClearsTheAttempt) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    std::vector<int> extraRepeatable;
    bool win;
  };
  const Case cases[] = {
      {"1 2 3", {"B1", "B2", "B3"}, {}, true},
      {"1 3 2", {"B1", "B3", "B2"}, {}, false},
      {"1 1 2", {"B1", "B1", "B2"}, {}, false},
      {"1 2 2 with 2 repeatable", {"B1", "B2", "B2"}, {2}, true},
      {"forbidden 4", {"B1", "B2", "B4"}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    successes.clear();
    auto* level = Level<OrderClickLevel>("OrderClick");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->canRepeatNumber, std::vector<int>{0});
    // Joins the 0 already in the list, so in the fourth case 1 2 2 wins although 2 comes twice.
    for (int v : c.extraRepeatable) level->canRepeatNumber.push_back(v);
    TapAt("Buttons/" + std::string(c.taps[0]));
    TapAt("Buttons/" + std::string(c.taps[1]));
    EXPECT_TRUE(errors.empty()) << "no feedback before the count is reached";
    ASSERT_EQ(Markers().size(), 2u);
    TapAt("Buttons/" + std::string(c.taps[2]));
    EXPECT_EQ(level->isLevelComplete, c.win);
    EXPECT_EQ(errors.size(), c.win ? 0u : 1u);
    Frame();
    EXPECT_EQ(Markers().size(), c.win ? 3u : 0u);
    if (!c.win) {
      EXPECT_TRUE(level->_clickNum.empty());
      EXPECT_EQ(errors[0], Vec3{}) << "marks at the level's centre";
    }
    // The reset takes the canvas with it, and the next Level call needs one to put its template
    // under.
    World::Get().Reset();
    canvas = MakeCanvas("Canvas", 0);
  }
}

TEST_F(ClickPuzzleTest, MarkersStandBesideTheTappedButtonsAndCount) {
  auto* level = Level<OrderClickLevel>("OrderClick");
  // One more than the seven taps below, so the attempt is not judged and its markers stay.
  level->maxClickCount = 8;
  level->canRepeatNumber.push_back(1);
  for (int i = 0; i < 7; ++i) TapAt("Buttons/B1");
  auto markers = Markers();
  ASSERT_EQ(markers.size(), 7u);
  Vec3 b = root->Find("Buttons/B1")->transform()->localPosition();
  EXPECT_EQ(markers[0]->transform()->localPosition(), (b + Vec3{-45, 45, 0}));
  EXPECT_EQ(markers[6]->transform()->localPosition(), (b + Vec3{45, 0, 0}));
  EXPECT_EQ(markers[6]->GetComponentInChildren<Text>()->text(), "7");
  level->Refresh();
  Frame();
  EXPECT_TRUE(Markers().empty());
}

TEST_F(ClickPuzzleTest, SumWithoutACount) {
  struct Case {
    const char* name;
    std::vector<const char*> taps;
    bool allowRepeat;
    size_t markersBeforeLast;
    bool win;
    size_t errorsAfter;
  };
  // The template's target is 10: 3 + 4 + 3 meets it and 6 + 5 = 11 passes it. Without repeats a
  // second B3 adds nothing, so the sum stays at 3, neither won nor wrong.
  const Case cases[] = {
      {"3 4 3", {"B3", "B4", "B3"}, true, 2, true, 0},
      {"6 5 overshoots", {"B6", "B5"}, false, 1, false, 1},
      {"same 3 twice counts once", {"B3", "B3"}, false, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    auto* level = Level<SumClickLevel>("SumClick");
    level->isAllowRepeat = c.allowRepeat;
    for (size_t i = 0; i + 1 < c.taps.size(); ++i) TapAt(c.taps[i]);
    EXPECT_EQ(Markers().size(), c.markersBeforeLast);
    TapAt(c.taps.back());
    EXPECT_EQ(level->isLevelComplete, c.win);
    EXPECT_EQ(errors.size(), c.errorsAfter);
    World::Get().Reset();
    canvas = MakeCanvas("Canvas", 0);
  }
}

TEST_F(ClickPuzzleTest, SumWithAFixedCount) {
  auto* level = Level<SumClickLevel>("SumClick");
  level->maxClickCount = 2;
  level->tragetSum = 7;
  level->isAllowRepeat = true;
  TapAt("B3");
  // 3 + 3 = 6 is still below 7, but with a fixed count the second tap ends the attempt, so it is
  // wrong.
  TapAt("B3");
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(level->_clickedAttrList.empty());
  TapAt("B3");
  EXPECT_EQ(errors.size(), 1u);
  TapAt("B4");
  EXPECT_TRUE(level->isLevelComplete);
}

TEST_F(ClickPuzzleTest, OneRightButtonAmongWrongOnes) {
  auto* level = Level<CorrectErrorButtonsLevel>("CorrectError");
  EXPECT_EQ(level->allButton.size(), 3u) << "the right buttons join the list";
  TapAt("Wrong1");
  TapAt("Wrong2");
  TapAt("Wrong1");
  EXPECT_EQ(level->_errorCount, 3);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NEAR(errors[0].x, At("Wrong1").x, 0.5f) << "marks at the pointer";
  TapAt("Right");
  EXPECT_TRUE(level->isLevelComplete);
  ASSERT_EQ(successes.size(), 1u);
  EXPECT_NEAR(successes[0].x, 200, 0.5f);
}

TEST_F(ClickPuzzleTest, WithoutRightButtonsEveryTapIsWrong) {
  auto* level = Level<CorrectErrorButtonsLevel>("CorrectError");
  // The button stays in allButton and can still be tapped, but it no longer counts as right.
  level->correctButtons.clear();
  TapAt("Right");
  EXPECT_FALSE(level->isLevelComplete);
}

}  // namespace
}  // namespace zn::test
