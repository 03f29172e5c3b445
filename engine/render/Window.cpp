#include "engine/render/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"

namespace zn {

namespace {

// True when the renderer's OpenGL is a CPU rasteriser (no graphics hardware).
bool RasterisesOnCpu(SDL_Renderer* r) {
#ifdef __EMSCRIPTEN__
  (void)r;
  return false;  // the page draws with whatever its WebGL has
#else
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned kRenderer = 0x1F01;  // GL_RENDERER
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRenderer)) : nullptr;
  if (!name) return false;
  for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (SDL_strstr(name, cpu)) return true;
  return false;
#endif
}

}  // namespace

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
  // A software renderer's window pixels stay in plain memory, shown as they are (not through a GL
  // texture of their own).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // OpenGL rasterised on the CPU redraws and copies whole frames at several times the cost of the
  // software renderer drawing only what changed.
  if (renderer_ && RasterisesOnCpu(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  accelerated_ = renderer_ != nullptr;
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  SDL_RendererInfo info{};
  software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
  DropKept();
  keptFailed_ = false;
  software_ = overlayShown_ = false;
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
  // Drawn straight onto the window: the software renderer's kept pixels no longer match the scene
  // it last drew with DrawChanges.
  if (software_) Renderer::Get().ForgetKeptPicture(renderer_);
  Renderer::Get().Draw(renderer_);
  Renderer::Get().DrawSimulatorOverlay(renderer_);
  SDL_RenderPresent(renderer_);
}

void Window::Invalidate() {
  onScreenValid_ = false;
  if (renderer_) Renderer::Get().ForgetKeptPicture(renderer_);
}

void Window::DropKept() {
  if (!kept_) return;
  if (renderer_) Renderer::Get().ForgetKeptPicture(renderer_);
  SDL_DestroyTexture(kept_);
  kept_ = nullptr;
}

bool Window::EnsureKept() {
  if (keptFailed_) return false;
  if (kept_ && keptW_ == pixelW_ && keptH_ == pixelH_) return true;
  DropKept();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE))
    kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixelW_, pixelH_);
  if (!kept_) {
    keptFailed_ = true;
    return false;
  }
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
  keptW_ = pixelW_;
  keptH_ = pixelH_;
  return true;
}

bool Window::RenderIfChanged() {
  if (!renderer_) return false;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != pixelW_ || h != pixelH_) SyncSize();
  Renderer& renderer = Renderer::Get();
  uint64_t signature = renderer.FrameSignature(renderer_);
  if (onScreenValid_ && signature == onScreen_) return false;
  if (software_) {
    // The window's pixels stay as drawn, but the overlay on them is not part of the scene: while it
    // shows (or has just gone) the scene is drawn whole.
    bool overlay = SimulatorOverlayShown();
    renderer.DrawChanges(renderer_, overlay || overlayShown_ || !onScreenValid_);
    renderer.DrawSimulatorOverlay(renderer_);
    overlayShown_ = overlay;
    SDL_RenderPresent(renderer_);
  } else if (EnsureKept() && SDL_SetRenderTarget(renderer_, kept_) == 0) {
    // A window's buffer is not kept after a present: the kept scene is copied in whole, with the
    // overlay drawn over it there.
    renderer.DrawChanges(renderer_, false);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
    renderer.DrawSimulatorOverlay(renderer_);
    SDL_RenderPresent(renderer_);
  } else {
    Render();
  }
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
