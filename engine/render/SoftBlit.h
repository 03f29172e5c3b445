// Drawing pictures straight into 32-bit ARGB pixels (the software renderer's target): scaled with
// the bilinear sampling SDL's software stretch uses, colour- and alpha-modulated, blended
// source-over (straight alpha) or copied, inside a clip rectangle. No SDL calls: plain pixels only.
#pragma once

#include <cstdint>

namespace zn {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Rows of `pitch` pixels (0xAARRGGBB), y down.
struct PixelTarget {
  uint32_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
};
struct PixelSource {
  const uint32_t* pixels = nullptr;
  int pitch = 0, w = 0, h = 0;
};

struct BlitOp {
  PixelRect src;   // source pixels taken (cut to the source)
  PixelRect dst;   // where they land, scaled to its size; may reach off the target
  PixelRect clip;  // the target pixels that may change
  uint8_t r = 255, g = 255, b = 255, a = 255;  // multiplied into the source
  bool blend = true;                           // false: the (modulated) source replaces the target
  bool flipH = false, flipV = false;           // mirrored after scaling
};

// Draws `op.src` of `from` into `to`.
void BlitPicture(const PixelSource& from, const PixelTarget& to, const BlitOp& op);

// Fills `rect ∩ clip` with one colour (straight alpha), blended source-over or replacing.
void FillPixels(const PixelTarget& to, PixelRect rect, PixelRect clip, uint32_t argb, bool blend);

// The intersection of two rectangles (empty: w or h is 0).
PixelRect Intersect(PixelRect a, PixelRect b);

}  // namespace zn
