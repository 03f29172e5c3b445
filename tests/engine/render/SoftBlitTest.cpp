// The renderer's own software blitter against SDL's software renderer (what screenshots were drawn
// with before), and its clipping against the same picture drawn whole.
#include "engine/render/SoftBlit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace zn;

namespace {

// Pixels are 32-bit ARGB, row after row without padding, so pixel (x, y) sits at y * w + x. The
// image owns them: target() and source() hand out bare pointers into px, which hold only while the
// image lives and px is not reallocated.
struct Image32 {
  int w, h;
  std::vector<uint32_t> px;
  Image32(int w_, int h_, uint32_t fill = 0) : w(w_), h(h_), px(size_t(w_) * size_t(h_), fill) {}
  PixelTarget target() { return {px.data(), w, w, h}; }
  PixelSource source() const { return {px.data(), w, w, h}; }
  uint32_t at(int x, int y) const { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

// A picture with soft edges, clear and solid pixels and a gradient: every alpha path is taken.
Image32 Picture(int w, int h) {
  Image32 p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The order of the tests matters: (0, 0) meets both and comes out clear, since the first
      // wins. (5, 0) is solid because 15 % 5 is 0, and (1, 0) falls through to alpha 37.
      uint32_t a = (x + y) % 7 == 0 ? 0 : (x * 3 + y) % 5 == 0 ? 255 : uint32_t((x * 37 + y * 11) % 256);
      // Colour is not multiplied by alpha, so clear pixels still carry colour that a scaler could
      // let bleed into their neighbours. Red and green stop short of 255: at width 40 the last
      // column has 39 * 255 / 40 = 248.
      p.px[size_t(y) * size_t(w) + size_t(x)] = (a << 24) | (uint32_t(x * 255 / w) << 16) | (uint32_t(y * 255 / h) << 8) | uint32_t((x ^ y) & 255);
    }
  return p;
}

// A backdrop that is not uniform, so blending mistakes show.
Image32 Backdrop(int w, int h) {
  Image32 b(w, h);
  // Alpha is 255 throughout. Red wraps within the width used here: x = 52 gives 260 & 255 = 4.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.px[size_t(y) * size_t(w) + size_t(x)] = 0xFF000000u | uint32_t((x * 5) & 255) << 16 | uint32_t((y * 3) & 255) << 8 | 0x40;
  return b;
}

// Returns the largest gap in any one channel, alpha included. The loop runs over the pixels of a,
// so b must have at least as many.
int MaxChannelDifference(const Image32& a, const Image32& b) {
  int worst = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    for (int sh = 0; sh < 32; sh += 8) worst = std::max(worst, std::abs(int((a.px[i] >> sh) & 255) - int((b.px[i] >> sh) & 255)));
  return worst;
}

// What SDL's software renderer draws for the same copy (linear scaling, as the renderer's textures use).
Image32 DrawnBySdl(const Image32& pic, const Image32& backdrop, const BlitOp& op) {
  Image32 out = backdrop;
  // The surface wraps the pixels of out without copying them, so SDL draws straight into the image
  // that is returned. The pitch is in bytes, hence w * 4.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(out.px.data(), out.w, out.h, 32, out.w * 4, SDL_PIXELFORMAT_ARGB8888);
  // SDL takes a non-const pointer, but this surface is only read, to fill the texture.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pic.px.data()), pic.w, pic.h, 32, pic.w * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* tex = SDL_CreateTextureFromSurface(r, src);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  // Set in both cases, because a texture made from a surface with alpha starts out blending.
  SDL_SetTextureBlendMode(tex, op.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(tex, op.r, op.g, op.b);
  SDL_SetTextureAlphaMod(tex, op.a);
  SDL_Rect s{op.src.x, op.src.y, op.src.w, op.src.h}, d{op.dst.x, op.dst.y, op.dst.w, op.dst.h};
  int flip = (op.flipH ? SDL_FLIP_HORIZONTAL : 0) | (op.flipV ? SDL_FLIP_VERTICAL : 0);
  if (flip) SDL_RenderCopyEx(r, tex, &s, &d, 0, nullptr, SDL_RendererFlip(flip));
  else SDL_RenderCopy(r, tex, &s, &d);
  // The renderer may queue its drawing commands; presenting carries them out, so it has to come
  // before out is read.
  SDL_RenderPresent(r);
  // The texture goes before its renderer, and the renderer before the surface it draws into.
  // Freeing the surfaces leaves the pixels alone, as the images own them.
  SDL_DestroyTexture(tex);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(src);
  SDL_FreeSurface(target);
  return out;
}

struct Case {
  const char* what;
  PixelRect src, dst;
  uint8_t r, g, b, a;
  bool blend, flipH, flipV;
};

// Quads inside the screen, unclipped: SDL's result within a unit of rounding.
TEST(SoftBlit, MatchesSdlsSoftwareRenderer) {
  const Image32 pic = Picture(40, 30);
  const Image32 back = Backdrop(120, 100);
  // Every destination lies within the 120 x 100 backdrop, so clipping plays no part. The source
  // past the edge reaches x = 42 and y = 32, two pixels beyond the 40 x 30 picture on both axes.
  const Case cases[] = {
      {"same size", {0, 0, 40, 30}, {10, 12, 40, 30}, 255, 255, 255, 255, true, false, false},
      {"enlarged", {0, 0, 40, 30}, {3, 5, 97, 71}, 255, 255, 255, 255, true, false, false},
      {"reduced", {0, 0, 40, 30}, {20, 20, 17, 9}, 255, 255, 255, 255, true, false, false},
      {"part of the source", {7, 4, 13, 20}, {30, 2, 61, 90}, 255, 255, 255, 255, true, false, false},
      {"tinted", {0, 0, 40, 30}, {3, 5, 80, 61}, 200, 90, 30, 255, true, false, false},
      {"tinted, same size", {0, 0, 40, 30}, {3, 5, 40, 30}, 10, 250, 128, 255, true, false, false},
      {"half transparent", {0, 0, 40, 30}, {3, 5, 64, 64}, 255, 255, 255, 128, true, false, false},
      {"tinted and faded", {0, 0, 40, 30}, {3, 5, 64, 64}, 90, 160, 255, 77, true, false, false},
      {"alpha 0", {0, 0, 40, 30}, {3, 5, 64, 64}, 255, 255, 255, 0, true, false, false},
      {"alpha 255 replaced", {0, 0, 40, 30}, {3, 5, 64, 50}, 255, 255, 255, 255, false, false, false},
      {"tinted replaced", {0, 0, 40, 30}, {3, 5, 64, 50}, 120, 200, 40, 255, false, false, false},
      {"source past the picture's edge", {30, 20, 12, 12}, {10, 10, 30, 40}, 255, 255, 255, 255, true, false, false},
      {"one pixel stretched", {5, 5, 1, 1}, {10, 10, 30, 20}, 255, 255, 255, 255, true, false, false},
      {"one column stretched", {5, 0, 1, 30}, {10, 10, 30, 70}, 255, 255, 255, 255, true, false, false},
      {"mirrored", {0, 0, 40, 30}, {3, 5, 77, 50}, 255, 200, 255, 255, true, true, false},
      {"upside down", {0, 0, 40, 30}, {3, 5, 77, 50}, 255, 255, 255, 255, true, false, true},
      {"mirrored, same size", {0, 0, 40, 30}, {3, 5, 40, 30}, 255, 255, 255, 200, true, true, true},
  };
  for (const Case& c : cases) {
    BlitOp op;
    op.src = c.src;
    op.dst = c.dst;
    op.clip = {0, 0, back.w, back.h};
    op.r = c.r, op.g = c.g, op.b = c.b, op.a = c.a;
    op.blend = c.blend;
    op.flipH = c.flipH;
    op.flipV = c.flipV;
    // Both blitters start from the same backdrop, so any difference comes from the drawing alone.
    Image32 ours = back;
    BlitPicture(pic.source(), ours.target(), op);
    Image32 sdl = DrawnBySdl(pic, back, op);
    EXPECT_LE(MaxChannelDifference(ours, sdl), 1) << c.what;
  }
}

// A quad cut by the screen's edges or a clip rectangle shows exactly its pixels of the whole quad
// (drawn into a target large enough to hold it) and changes nothing outside.
TEST(SoftBlit, ClippedQuadsShowTheirPartOfTheWholeQuad) {
  const Image32 pic = Picture(40, 30);
  // Shifts even the furthest start, (-150, -90), to (50, 110), so no quad begins left of or above
  // the larger target.
  const int margin = 200;
  struct Clipped {
    const char* what;
    PixelRect dst, clip;
    bool flipH;
    uint8_t a;
  };
  const Clipped cases[] = {
      {"off the left and top", {-37, -21, 90, 70}, {0, 0, 120, 100}, false, 255},
      {"off the right and bottom", {71, 60, 90, 70}, {0, 0, 120, 100}, false, 255},
      {"larger than the screen", {-150, -90, 500, 400}, {0, 0, 120, 100}, true, 255},
      {"same size, off the left", {-13, 40, 40, 30}, {0, 0, 120, 100}, true, 160},
      {"inside a mask", {10, 10, 90, 70}, {31, 17, 23, 41}, false, 200},
      {"mask off the screen", {-20, 50, 90, 70}, {-50, 70, 100, 100}, false, 255},
      {"wholly off the screen", {130, 10, 40, 30}, {0, 0, 120, 100}, false, 255},
      {"empty mask", {10, 10, 90, 70}, {40, 40, 0, 10}, false, 255},
  };
  for (const Clipped& c : cases) {
    BlitOp op;
    op.src = {0, 0, pic.w, pic.h};
    // Fields not set here keep BlitOp's defaults. The reference draw copies op, so both draws use
    // the same values.
    op.r = 230, op.g = 140;
    op.a = c.a;
    op.flipH = c.flipH;
    op.dst = c.dst;
    op.clip = c.clip;
    Image32 screen = Backdrop(120, 100);
    const Image32 before = screen;
    BlitPicture(pic.source(), screen.target(), op);

    Image32 whole(120 + 2 * margin, 100 + 2 * margin, 0xFF102030u);
    // Blending depends on what lies underneath, so the screen's backdrop is laid at the same
    // offset: screen (0, 0) becomes (200, 200). The plain fill around it is never compared.
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) whole.px[size_t(y + margin) * size_t(whole.w) + size_t(x + margin)] = before.at(x, y);
    // Only position and clip change. Source, size, tint and flip stay equal, so both draws scale
    // alike.
    BlitOp big = op;
    big.dst.x += margin;
    big.dst.y += margin;
    big.clip = {0, 0, whole.w, whole.h};
    BlitPicture(pic.source(), whole.target(), big);

    // For the mask off the screen, {-50, 70, 100, 100} leaves {0, 70, 50, 30}.
    const PixelRect shown = Intersect(c.clip, {0, 0, 120, 100});
    long wrong = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 120; ++x) {
        bool inside = x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h;
        // Equality is exact, as the same blitter drew both. Mismatches are counted, so a bad case
        // reports once instead of once per pixel.
        wrong += screen.at(x, y) != (inside ? whole.at(x + margin, y + margin) : before.at(x, y));
      }
    EXPECT_EQ(wrong, 0) << c.what;
  }
}

// Fills blend as SDL's software renderer fills a rectangle, and keep to the clip and the screen.
TEST(SoftBlit, FillsBlendAsSdlDoesInsideTheClip) {
  for (uint32_t alpha : {0u, 1u, 128u, 254u, 255u}) {
    Image32 ours = Backdrop(60, 50), sdl = ours;
    const uint32_t colour = alpha << 24 | 0x3C9F11u;
    // The rectangle overhangs the left and bottom edges; columns 0 to 29 and rows 5 to 49 remain.
    FillPixels(ours.target(), {-10, 5, 40, 80}, {0, 0, 60, 50}, colour, true);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(sdl.px.data(), sdl.w, sdl.h, 32, sdl.w * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    // SDL's draw blend mode starts as none, which would overwrite the backdrop whatever the alpha.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0x3C, 0x9F, 0x11, Uint8(alpha));
    SDL_Rect rect{-10, 5, 40, 80};
    SDL_RenderFillRect(r, &rect);
    SDL_RenderPresent(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    EXPECT_LE(MaxChannelDifference(ours, sdl), 1) << "alpha " << alpha;
  }
  Image32 img = Backdrop(60, 50);
  const Image32 before = img;
  FillPixels(img.target(), {0, 0, 60, 50}, {10, 20, 5, 7}, 0xFF0000FFu, false);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 60; ++x) {
      // The clip {10, 20, 5, 7} has exclusive far edges: columns 10 to 14 and rows 20 to 26 take
      // the colour exactly, and the rest must keep the backdrop.
      bool inside = x >= 10 && x < 15 && y >= 20 && y < 27;
      ASSERT_EQ(img.at(x, y), inside ? 0xFF0000FFu : before.at(x, y)) << x << "," << y;
    }
}

}  // namespace
