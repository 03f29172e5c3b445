// The simulator overlay drawn over the scene: F1 help panel and pinned fingers.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace zn;

namespace {

class OverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Camera::main()->SetScreen(450, 800);
    SdlInput::SetWindowMetrics(450, 800, 450, 800);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_ARGB8888);
    r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr);
  }
  void TearDown() override {
    Renderer::ReleaseTextures(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    World::Get().Reset();
  }
  void Frame() {
    Renderer::Get().Draw(r);
    Renderer::Get().DrawSimulatorOverlay(r);
    SDL_RenderPresent(r);
  }
  Uint32 At(int x, int y) const { return static_cast<Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF; }
  static int Grey(Uint32 c) { return int(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255)) / 3; }
  static void Send(Uint32 type, int button, int x, int y, SDL_Keycode key = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) {
      e.key.keysym.sym = key;
    } else {
      e.button.button = Uint8(button);
      e.button.x = x;
      e.button.y = y;
    }
    SdlInput::HandleEvent(e);
  }
  static void F1() {
    Send(SDL_KEYDOWN, 0, 0, 0, SDLK_F1);
    Send(SDL_KEYUP, 0, 0, 0, SDLK_F1);
  }
  static void RightClick(int x, int y) {
    Send(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y);
    Send(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* r = nullptr;
};

TEST_F(OverlayTest, HelpPanelAndPinnedFingersDrawOverTheScene) {
  ASSERT_FALSE(SdlInput::helpVisible());
  Frame();
  const Uint32 clear = At(225, 400);
  for (auto [x, y] : {std::pair{225, 400}, {100, 200}, {5, 5}}) EXPECT_EQ(At(x, y), clear);

  // A pinned finger shows as a ring where it was pinned (window y down).
  RightClick(100, 200);
  ASSERT_EQ(SdlInput::pinnedFingerCount(), 1);
  EXPECT_EQ(SdlInput::pinnedFingerPosition(0).y, 600);
  Frame();
  EXPECT_LT(Grey(At(120, 200)), Grey(clear) - 40);  // the dark rim
  EXPECT_LT(Grey(At(100, 180)), Grey(clear) - 40);
  EXPECT_EQ(At(100, 260), clear);

  // F1: a dark panel in the middle with light text, the scene visible around it.
  F1();
  ASSERT_TRUE(SdlInput::helpVisible());
  Frame();
  int dark = 0, light = 0;
  for (int y = 300; y < 500; ++y)
    for (int x = 30; x < 420; ++x) {
      int g = Grey(At(x, y));
      dark += g < 50;
      light += g > 200;
    }
  EXPECT_GT(dark, 200 * 390 / 2);  // mostly panel
  EXPECT_GT(light, 800);           // and letters
  EXPECT_EQ(At(2, 2), clear);      // the rounded corner region of the screen stays

  // Off again, and the pin lifts on a click without moving.
  F1();
  RightClick(100, 200);
  EXPECT_EQ(SdlInput::pinnedFingerCount(), 0);
  Frame();
  EXPECT_EQ(At(225, 400), clear);
  EXPECT_EQ(At(120, 200), clear);
}

}  // namespace
