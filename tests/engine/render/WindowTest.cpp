#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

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

}  // namespace
