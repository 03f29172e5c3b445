#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

namespace zn {

Window::~Window() { Close(); }

bool Window::Open(int width, int height, const std::string& title) {
  if (window_) return true;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Debug::LogError("Window: video failed to start: ", SDL_GetError());
    return false;
  }
  // Without a display SDL falls back to a driver that draws nowhere: a window there would run
  // unseen for ever. Only a driver asked for by name is taken as meant.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      !(asked && SDL_strcasecmp(asked, driver) == 0)) {
    SDL_SetError("no display to show a window on (video driver '%s'); run with a display, or use --headless or --screenshot", driver);
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Debug::LogError("Window: cannot open: ", SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Debug::LogError("Window: no renderer: ", SDL_GetError());
    Close();
    return false;
  }
  SyncSize();
  return true;
}

void Window::Close() {
  onScreenValid_ = false;
  if (renderer_) {
    Renderer::ReleaseTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
}

void Window::SyncSize() {
  if (!renderer_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w <= 0 || h <= 0) return;
  pixelW_ = w;
  pixelH_ = h;
  Camera::main()->SetScreen(w, h);
  Canvas::FitRootCanvases();
}

void Window::Render() {
  if (!renderer_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != pixelW_ || h != pixelH_) SyncSize();
  onScreenValid_ = false;
  Renderer::Get().Draw(renderer_);
  Renderer::Get().DrawSimulatorOverlay(renderer_);
  SDL_RenderPresent(renderer_);
}

bool Window::RenderIfChanged() {
  if (!renderer_) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != pixelW_ || h != pixelH_) SyncSize();
  uint64_t signature = Renderer::Get().FrameSignature(renderer_);
  if (onScreenValid_ && signature == onScreen_) return false;
  Render();
  onScreen_ = signature;
  onScreenValid_ = true;
  return true;
}

Vec2 Window::WindowToScreen(float x, float y) const {
  int ww = 1, wh = 1;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  float sx = pixelW_ > 0 ? float(pixelW_) / std::max(ww, 1) : 1, sy = pixelH_ > 0 ? float(pixelH_) / std::max(wh, 1) : 1;
  return {x * sx, float(pixelH_) - y * sy};
}

}  // namespace zn
