// The mini-games that move by themselves keep the window at full frame rate while they run (an
// untouched window otherwise drops to half rate); the ones that only answer the player do not.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/levels/christmas/ChristmasScene.h"
#include "engine/core/FramePacing.h"
#include "game/play/LevelBasePage.h"

namespace zn::test {
namespace {

using ChristFramePacing = ChristmasScene;

bool MovedLately() { return FramePacing::SecondsSinceFullRate() < 0.1; }

TEST_F(ChristFramePacing, ARunningGameThatMovesByItselfKeepsTheWindowAtFullRate) {
  struct Case {
    int level;
    const char* start;    // the start button; empty when the game moves from the first frame
  };
  for (const Case& c : {Case{2, "ClickStartBtn"}, Case{4, "ClickStart"}, Case{7, ""}, Case{8, "Start"},
                        Case{10, "Start"}}) {
    SCOPED_TRACE("Christmas level " + std::to_string(c.level));
    FramePacing::Reset();
    auto* level = ShowChristmas<LevelBasePage>(c.level);
    ASSERT_NE(level, nullptr);
    Seconds(0.5f);
    if (*c.start) {
      EXPECT_FALSE(MovedLately()) << "nothing moves before the start";
      Run(std::string("tap ") + c.start + "\n");
    }
    Seconds(0.5f);
    EXPECT_TRUE(MovedLately());
    Seconds(1.5f);
    EXPECT_TRUE(MovedLately()) << "still running a second and a half later, untouched";
  }
}

TEST_F(ChristFramePacing, AGameThatOnlyAnswersThePlayerLetsTheWindowRest) {
  for (int n : {1, 3, 5, 6, 9}) {
    SCOPED_TRACE("Christmas level " + std::to_string(n));
    FramePacing::Reset();
    ASSERT_NE(ShowChristmas<LevelBasePage>(n), nullptr);
    Seconds(1);
    EXPECT_FALSE(MovedLately());
  }
}

TEST_F(ChristFramePacing, AWonGameStopsAskingForFullRate) {
  auto* level = ShowChristmas<LevelBasePage>(7);
  ASSERT_NE(level, nullptr);
  Seconds(0.2f);
  ASSERT_TRUE(MovedLately());
  level->Completion({0, 0, 0});
  Seconds(0.3f);
  EXPECT_FALSE(MovedLately()) << "the finish popup is all that changes";
}

}  // namespace
}  // namespace zn::test
