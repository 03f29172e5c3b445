// What the desktop simulators show over the scene: the F1 help panel and the pinned fingers.
#include <algorithm>
#include <cmath>

#include "engine/input/SdlInput.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/Renderer.h"

namespace zn {

namespace {

// A rounded rectangle (a circle when the radius is half the side) of colour `fill`.
SDL_Surface* MakePanel(int w, int h, float radius, Color fill) {
  ShapeSpec shape;
  shape.name = "roundrect";
  shape.param = radius;
  shape.hasParam = true;
  shape.width = w;
  shape.height = h;
  SDL_Surface* s = RasteriseShape(shape, 1);
  if (!s) return nullptr;
  // The shape is white coverage; recolour it, keeping the coverage as alpha.
  Uint32 rgb = (Uint32(fill.r * 255 + 0.5f) << 16) | (Uint32(fill.g * 255 + 0.5f) << 8) | Uint32(fill.b * 255 + 0.5f);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // The top byte is the coverage. Scaled by the fill's alpha, full coverage at 110/255 becomes
      // 110. Pixels that end at 0 are cleared whole, colour included.
      Uint32 a = Uint32(float(row[x] >> 24) * fill.a + 0.5f);
      row[x] = a ? (a << 24) | rgb : 0;
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

// The last help panel built, with the output size and text pointer it was built for.
struct HelpPanel {
  int outW = 0, outH = 0;
  const char* text = nullptr;
  Sprite::Pixels* pixels = nullptr;
};

// The help text at the largest size (up to 1/26 of the width) whose wrapped lines fit the height.
Sprite::Pixels* BuildHelp(int outW, int outH, const char* text) {
  const int panelW = std::max(120, int(outW * 0.92f));
  const float pad = std::max(10.0f, outW * 0.03f);
  const int wrap = std::max(40, int(panelW - 2 * pad));
  SDL_Surface* glyphs = nullptr;
  // Each try is about an eighth smaller, by at least 1: 40, 35, 31, 28 and so on down to 8. If
  // even 8 is too tall, its glyphs are still used and the panel height is capped at the output's.
  for (int px = std::clamp(outW / 26, 10, 40); px >= 8; px -= std::max(1, px / 8)) {
    TTF_Font* face = TextFaceStyled("en", px, false);
    if (!face) return nullptr;
    SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(face, text, SDL_Color{255, 255, 255, 255}, Uint32(wrap));
    if (!raw) return nullptr;
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!conv) return nullptr;
    // The previous, too tall attempt is released only once its replacement exists.
    if (glyphs) SDL_FreeSurface(glyphs);
    glyphs = conv;
    if (glyphs->h + 2 * pad <= outH * 0.94f) break;
  }
  if (!glyphs) return nullptr;
  int panelH = std::min(int(glyphs->h + 2 * pad), outH);
  SDL_Surface* panel = MakePanel(panelW, panelH, pad, Color::FromRGBA8(22, 22, 30, 230));
  if (panel) BlendOnto(panel, glyphs, int(pad), int(pad), Color::White());
  SDL_FreeSurface(glyphs);
  if (!panel) return nullptr;
  auto* px = new Sprite::Pixels();
  px->native = panel;
  return px;
}

// Built on first use and shared by all pinned fingers: a dark 44-pixel disc with a white 36-pixel
// one inset by 4, which leaves a dark ring.
Sprite::Pixels* FingerMark() {
  static Sprite::Pixels* mark = [] {
    auto* px = new Sprite::Pixels();
    px->native = MakePanel(44, 44, 22, Color::FromRGBA8(30, 30, 40, 110));
    SDL_Surface* inner = MakePanel(36, 36, 18, Color::FromRGBA8(255, 255, 255, 150));
    if (px->native && inner) BlendOnto(px->native, inner, 4, 4, Color::White());
    if (inner) SDL_FreeSurface(inner);
    return px;
  }();
  return mark;
}

// Draws at native size, one source pixel per output pixel.
void Blit(SDL_Renderer* r, Sprite::Pixels* px, int x, int y) {
  if (!px || !px->native) return;
  SDL_Texture* tex = px->Acquire(r, 1);
  if (!tex) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  // Colour and alpha modulation stay on an SDL texture between draws, so both are set back to
  // neutral.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_Rect dst{x, y, px->native->w, px->native->h};
  SDL_RenderCopy(r, tex, nullptr, &dst);
}

}  // namespace

// Hashes what the overlay shows: finger positions in order, their count, and the address of the
// help text, or 0 while help is hidden. Positions are rounded first, so movement within the same
// pixel leaves the value unchanged.
uint64_t SimulatorOverlaySignature() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t w) { h = (h ^ w) * 1099511628211ull; };
  for (int i = 0; i < SdlInput::pinnedFingerCount(); ++i) {
    Vec2 p = SdlInput::pinnedFingerPosition(i);
    mix(uint64_t(std::lround(p.x)) << 32 | uint32_t(std::lround(p.y)));
  }
  mix(uint64_t(SdlInput::pinnedFingerCount()));
  mix(SdlInput::helpVisible() ? reinterpret_cast<uintptr_t>(SdlInput::helpText()) : 0);
  return h;
}

bool SimulatorOverlayShown() { return SdlInput::pinnedFingerCount() > 0 || SdlInput::helpVisible(); }

void Renderer::DrawSimulatorOverlay(SDL_Renderer* r) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  if (outW <= 0 || outH <= 0) return;
  // A clip rectangle left by earlier drawing would cut the overlay off.
  SDL_RenderSetClipRect(r, nullptr);
  // Pinned fingers: where a right-drag grabs them.
  for (int i = 0; i < SdlInput::pinnedFingerCount(); ++i) {
    Vec2 p = SdlInput::pinnedFingerPosition(i);
    // Finger positions have y up while SDL has y down, and 22 is half the mark. At height 720 a
    // finger at (100, 200) puts the mark's top-left corner at (78, 498).
    Blit(r, FingerMark(), int(std::lround(p.x)) - 22, int(std::lround(outH - p.y)) - 22);
  }
  if (!SdlInput::helpVisible()) return;
  static HelpPanel help;  // rebuilt when the output size changes
  const char* text = SdlInput::helpText();
  // The text is compared by pointer, not by content. A failed build leaves pixels null, so the
  // next draw tries again.
  if (!help.pixels || help.outW != outW || help.outH != outH || help.text != text) {
    delete help.pixels;
    help = {outW, outH, text, BuildHelp(outW, outH, text)};
  }
  if (!help.pixels) return;
  SDL_Surface* s = help.pixels->native;
  Blit(r, help.pixels, (outW - s->w) / 2, (outH - s->h) / 2);
}

}  // namespace zn
