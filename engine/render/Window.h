// The desktop window: portrait (450 × 800 by default), resizable, high-DPI aware. It owns the
// accelerated renderer and keeps the camera's screen size equal to the drawable pixel size.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace zn {

class Window {
 public:
  ~Window();
  // Starts SDL video (only here: headless runs never need it) and opens the window.
  bool Open(int width = 450, int height = 800, const std::string& title = "ZEPHYR NOOK");
  void Close();
  bool isOpen() const { return window_ != nullptr; }

  // Re-reads the drawable size and tells the camera (call on size and display changes).
  void SyncSize();
  // Draws the scene and presents it.
  void Render();
  // Draws and presents only when the picture differs from the one on screen; true when it drew.
  // Only the parts of the scene that changed are redrawn, into a picture that is kept: the window's
  // own pixels with the software renderer, else a texture copied to the window.
  bool RenderIfChanged();
  // The picture on screen is gone (the window was uncovered, textures were dropped): draw anew.
  void Invalidate();

  // Window coordinates (as SDL events give them) to screen pixels, origin bottom-left, y up.
  Vec2 WindowToScreen(float x, float y) const;

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  bool accelerated() const { return accelerated_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool accelerated_ = false;
  int pixelW_ = 0, pixelH_ = 0;
  uint64_t onScreen_ = 0;  // signature of the presented picture
  bool onScreenValid_ = false;
  bool software_ = false;        // drawn by SDL's software renderer into the window's own pixels
  bool overlayShown_ = false;    // the simulator overlay is in those pixels
  SDL_Texture* kept_ = nullptr;  // otherwise: the scene as last drawn, at the drawable's size
  int keptW_ = 0, keptH_ = 0;
  bool keptFailed_ = false;  // the renderer cannot draw into a texture: every frame in full

  bool EnsureKept();
  void DropKept();
};

}  // namespace zn
