#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "tests/game/play/PlayScene.h"

namespace zn::test {

namespace {

// The game drawn by the software renderer, as a window would draw it.
class WarmedPlay : public PlayScene {
 public:
  void SetUp() override {
    PlayScene::SetUp();
    surface = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    ContentController::warmNextLevel = true;
    if (renderer) {
      Renderer::ReleaseTextures(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
    PlayScene::TearDown();
  }
  // Draws as screenshots and the window's software fallback do: the renderer blits into the
  // surface itself.
  void OwnBlits() {
    Renderer::ReleaseTextures(renderer);
    SDL_DestroyRenderer(renderer);
    renderer = Renderer::CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
  }
  void Drawn(int n = 1) {
    for (int i = 0; i < n; ++i) {
      Frame();
      Renderer::Get().Draw(renderer);
      SDL_RenderFlush(renderer);
    }
  }
  std::vector<uint8_t> Pixels() const {
    std::vector<uint8_t> out(size_t(surface->pitch) * surface->h);
    std::memcpy(out.data(), surface->pixels, out.size());
    return out;
  }
  // Visits `from`, idles on it, moves on as the win does and returns the first drawn frame there
  // and one a few frames later.
  std::pair<std::vector<uint8_t>, std::vector<uint8_t>> NextLevelFrames(int from, int idleFrames) {
    Random::Seed(3);
    Show(from);
    Drawn(idleFrames);
    Random::Seed(5);
    Screen()->mShowLevelCall();
    World::Get().FlushDestroyed();
    Drawn();
    std::vector<uint8_t> first = Pixels();
    Drawn(5);
    return {first, Pixels()};
  }
  // The level after `from`, reached cold and then warmed: the same pictures.
  void ColdThenWarm(int from) {
    Start();
    // Cold first, so that nothing of the second level is in any cache yet.
    ContentController::warmNextLevel = false;
    auto cold = NextLevelFrames(from, 80);
    EXPECT_EQ(Screen()->warmLevelsBuilt(), 0);
    ContentController::warmNextLevel = true;
    auto warm = NextLevelFrames(from, 80);
    EXPECT_EQ(Screen()->warmLevelsBuilt(), 1);
    EXPECT_TRUE(warm.first == cold.second) << "the warmed visit's first frame differs from the cold visit";
    EXPECT_TRUE(warm.second == cold.second) << "the warmed visit draws other pixels later on";
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

int LevelChildren() {
  GameObject* content = ContentController::Instance->gameObject()->Find("Content");
  return content ? content->childCount() : -1;
}

}  // namespace

TEST_F(WarmedPlay, IdleFramesPrepareTheNextLevelWhichIsThenBuiltFromIt) {
  Start();
  Show(163);
  const LevelWarmer& w = Screen()->warmer();
  EXPECT_EQ(w.templatePath(), ContentController::LevelPath(ConfigManager::Current()->GetQuestionModel(163).name, false));
  Drawn(LevelWarmer::kIdleFrames - 2);
  EXPECT_EQ(w.piecesRun(), 0) << "the level's opening frames come first";
  // While it is prepared the next level sleeps beside the one on screen: nothing in it runs.
  int sleepingSeen = 0;
  for (int i = 0; i < 60; ++i) {
    Drawn();
    GameObject* content = Screen()->gameObject()->Find("Content");
    for (int c = 0; c < content->childCount(); ++c) {
      GameObject* g = content->GetChild(c);
      if (g == Level()->gameObject()) continue;
      ++sleepingSeen;
      EXPECT_FALSE(g->activeInHierarchy()) << g->name() << " woke";
    }
  }
  EXPECT_GT(sleepingSeen, 0);
  EXPECT_TRUE(w.done());
  EXPECT_GT(w.piecesRun(), 3);
  // The sleeping copy is gone and never woke: the level on screen is the only one.
  EXPECT_EQ(LevelChildren(), 1);
  int warm = Screen()->warmLevelsBuilt();
  Screen()->mShowLevelCall();
  EXPECT_EQ(Screen()->warmLevelsBuilt(), warm + 1);
  EXPECT_EQ(Level()->levelIndex, 164);
  // The last level warms the first.
  int last = ConfigManager::Current()->GetQuestionCount();
  Show(last);
  EXPECT_EQ(Screen()->NextLevelIndex(), 1);
}

TEST_F(WarmedPlay, WarmingWaitsWhileThePlayerActsAndStopsWithTheLevel) {
  Start();
  Show(20);
  Input::InjectPointerDown(0, {10, 10});
  Drawn(40);
  EXPECT_EQ(Screen()->warmer().piecesRun(), 0);
  Input::InjectPointerUp(0, {10, 10});
  Drawn(LevelWarmer::kIdleFrames + 3);
  int pieces = Screen()->warmer().piecesRun();
  EXPECT_GT(pieces, 0);
  // Leaving the level half-warmed drops the sleeping copy with the rest of the work.
  Show(40);
  Drawn(1);
  EXPECT_EQ(LevelChildren(), 1);
  EXPECT_EQ(Screen()->warmer().piecesRun(), 0);
}

// A cold visit's first frames scale some pictures as they draw them, and from the fourth frame on
// it draws copies scaled once (a rounding apart, a step or two in a channel). A warmed visit has
// the copies from its first frame: it shows at once what the cold visit settles on.
TEST_F(WarmedPlay, AWarmedLevelLooksExactlyAsAColdOne) { ColdThenWarm(163); }

TEST_F(WarmedPlay, AWarmedLevelLooksExactlyAsAColdOneInOurOwnBlits) {
  OwnBlits();
  ColdThenWarm(200);
}

// Level 256's pictures lie turned: SDL draws them from textures, which warming makes ahead.
TEST_F(WarmedPlay, AWarmedLevelWithTurnedPicturesLooksExactlyAsAColdOne) {
  OwnBlits();
  ColdThenWarm(255);
}

}  // namespace zn::test
