#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

// With no display a window cannot be seen: opening one fails and says why, instead of running unseen.
TEST(Window, RefusesToOpenWithoutADisplay) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
  std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  std::string wayland = std::getenv("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::unsetenv("SDL_VIDEODRIVER");
  {
    zn::Window w;
    EXPECT_FALSE(w.Open(100, 100, "test"));
    EXPECT_NE(std::string(SDL_GetError()).find("no display"), std::string::npos) << SDL_GetError();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) ::setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

// A window left open redraws only changed frames, and what it shows is the frame drawn whole, also
// after a change under a translucent picture and after it was uncovered.
TEST(Window, ShowsEachChangedFrameAsDrawnWhole) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The software renderer, whose window pixels can be read back (and no GL driver's own leaks).
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  zn::World::Get().Reset();
  {
    zn::Window w;
    if (!w.Open(90, 160, "test")) {
      ::unsetenv("SDL_VIDEODRIVER");
      SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
      GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    }
    zn::GameObject* c = zn::GameObject::Create("C");
    c->AddComponent<zn::Canvas>();
    auto image = [&](const char* name, zn::Vec2 at, zn::Color colour) {
      zn::GameObject* g = zn::GameObject::Create(name, c);
      g->rectTransform()->SetAnchoredPosition(at);
      g->rectTransform()->sizeDelta = {200, 200};
      auto* img = g->AddComponent<zn::Image>();
      img->SetSprite(std::string("shape:circle"));
      img->SetColor(colour);
      return img;
    };
    zn::Image* ball = image("ball", {-100, 200}, zn::Color::FromRGBA8(200, 40, 40, 255));
    image("veil", {0, 150}, zn::Color::FromRGBA8(0, 0, 0, 100));
    SDL_Renderer* r = w.sdlRenderer();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    ASSERT_TRUE(info.flags & SDL_RENDERER_SOFTWARE);
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    // The same frame drawn whole by the software renderer.
    auto matches = [&] {
      std::vector<Uint32> shown(size_t(pw) * ph), whole(shown.size());
      SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), pw * 4);
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_Renderer* sw = SDL_CreateSoftwareRenderer(s);
      for (int i = 0; i < 4; ++i) zn::Renderer::Get().Draw(sw);  // as a steady screen shows it
      SDL_RenderPresent(sw);
      SDL_RenderReadPixels(sw, nullptr, SDL_PIXELFORMAT_ARGB8888, whole.data(), pw * 4);
      zn::Renderer::ReleaseTextures(sw);
      SDL_DestroyRenderer(sw);
      SDL_FreeSurface(s);
      // Scaled and tinted pictures are drawn from copies at their drawn size once they stay so (a
      // changed part: at once), which may round a level or two apart from drawing them directly.
      int off = 0;
      for (size_t i = 0; i < shown.size(); ++i)
        for (int sh = 0; sh < 32; sh += 8) off += std::abs(int((shown[i] >> sh) & 255) - int((whole[i] >> sh) & 255)) > 2;
      return off == 0;
    };
    EXPECT_TRUE(w.RenderIfChanged()) << "first frame";
    EXPECT_TRUE(matches());
    EXPECT_FALSE(w.RenderIfChanged()) << "nothing changed";
    ball->rectTransform()->SetAnchoredPosition({-60, 170});
    EXPECT_TRUE(w.RenderIfChanged()) << "moved under the veil";
    EXPECT_TRUE(matches());
    w.Invalidate();
    EXPECT_TRUE(w.RenderIfChanged()) << "uncovered";
    EXPECT_TRUE(matches());
    zn::World::Get().Reset();
    EXPECT_TRUE(w.RenderIfChanged()) << "scene gone";
    EXPECT_TRUE(matches());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
  ::unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
