// Renderer internals shared by the render sources only (this header pulls in SDL; never include it
// from a public header).
#pragma once

#include "engine/core/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace zn {

// Pixels of a sprite: a native surface, and for resolution-free sprites (shapes, emoji) a generator
// that rasterises them at a given scale. Textures are cached per renderer and scale step.
struct Sprite::Pixels {
  Pixels();
  ~Pixels();
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  SDL_Surface* native = nullptr;
  // Unique over the process (an address may be reused by later pixels): what a frame's signature
  // knows the picture by.
  const uint64_t serial;
  std::function<SDL_Surface*(float scale)> generate;  // empty: only the native surface exists
  bool flat = false;  // every pixel the same: any part of it, scaled, looks like any other

  struct Tex {
    SDL_Renderer* renderer;
    int step;
    SDL_Texture* texture;  // null until a renderer drawing through SDL needs it
    SDL_Surface* surface;  // the raster's own pixels, kept where the renderer blits them itself
    bool opaque;
    uint64_t lastFrame;  // the renderer's frame it was last drawn in
    long pixels;
  };
  std::vector<Tex> textures;

  // A texture for drawing at `scale` screen pixels per sprite pixel.
  SDL_Texture* Acquire(SDL_Renderer* r, float scale, bool* opaque = nullptr);
  // The raster for drawing at `scale` on r with its pixels kept (a texture only when `texture`), or
  // null when it cannot be made.
  Tex* AcquireRaster(SDL_Renderer* r, float scale, bool texture);
  void ReleaseFor(SDL_Renderer* r);
};

// What the simulator overlay shows (pinned fingers, the help panel), as a number that changes with it.
uint64_t SimulatorOverlaySignature();
// Whether the overlay draws anything now.
bool SimulatorOverlayShown();

// Counts the renderer's frames (textures drawn in the current one are never dropped).
uint64_t CurrentDrawFrame();

// Frees every cached texture that belongs to r (before r is destroyed).
void ReleaseAllTextures(SDL_Renderer* r);
// The renderer keeps pre-scaled copies of textures and rasters; these drop them (before a source
// texture or surface or a renderer goes away).
void ForgetScaledCopies(const void* source);
void ForgetScaledCopiesFor(SDL_Renderer* r);

// Scale steps of a quarter octave, so a tweened size re-rasterises a few times, not every frame.
int ScaleStep(float scale);
float StepScale(int step);

// ---- surfaces (ARGB8888, straight alpha) ----
SDL_Surface* NewSurface(int w, int h);
// Area-averaging resize (premultiplied), good for large reductions of bitmap emoji.
SDL_Surface* ResizeSurface(SDL_Surface* src, int w, int h);
// Blends src over dst at (x, y), multiplying src by tint.
void BlendOnto(SDL_Surface* dst, SDL_Surface* src, int x, int y, Color tint);

// ---- shapes ----
struct ShapeSpec {
  std::string name;
  float param = 0;
  bool hasParam = false;
  Color from = Color::White(), to = Color::White().WithAlpha(0);
  int width = 128, height = 128;  // native pixels
  Vec4 border{};
};
bool ParseShapeId(const std::string& body, ShapeSpec& out, std::string& error);
SDL_Surface* RasteriseShape(const ShapeSpec& shape, float scale);

// ---- fonts ----
// Initialises SDL_ttf and SDL_image once (no video needed).
bool EnsureMediaLibraries();
// Text face for a language code at a pixel size (cached); null when no font could be found.
TTF_Font* TextFace(const std::string& lang, int pixelSize);
// The face is shared by every size of its language and weight: it is set to `pixelSize` here, so use
// it before asking for another size.
TTF_Font* TextFaceStyled(const std::string& lang, int pixelSize, bool bold);
// The colour emoji font at its native bitmap size (109), or null.
TTF_Font* EmojiFont();
constexpr int kEmojiNativeSize = 109;
// An emoji cluster (UTF-8) rendered at native size; cached, owned by the cache.
SDL_Surface* EmojiSurface(const std::string& utf8);


}  // namespace zn
