// Software surface helpers: allocation, high-quality resizing and tinted blending.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/RenderInternal.h"

namespace zn {

SDL_Surface* NewSurface(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) {
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  }
  return s;
}

namespace {

// A pixel as four lanes a, r, g, b (premultiplied), so each step works on all four at once; every
// lane does exactly what one float would.
using Px = float __attribute__((vector_size(16)));

// One axis of a separable resample: area average when shrinking, linear when growing. The taps
// depend only on the two lengths, so they are worked out once per axis, not once per row.
struct Taps {
  struct Tap {
    int k;
    float w;
  };
  struct Out {
    int first = 0, count = 0;  // into taps (shrinking)
    float total = 0;
    int k0 = 0, k1 = 0;  // growing
    float t = 0;
  };
  bool shrink = false;
  std::vector<Tap> taps;
  std::vector<Out> out;

  Taps(int srcN, int dstN) : out(size_t(dstN)) {
    float ratio = float(srcN) / float(dstN);
    shrink = ratio > 1.0f;
    for (int i = 0; i < dstN; ++i) {
      Out& o = out[size_t(i)];
      if (shrink) {
        float x0 = i * ratio, x1 = x0 + ratio;
        o.first = int(taps.size());
        for (int k = int(std::floor(x0)); k < int(std::ceil(x1)); ++k) {
          if (k < 0 || k >= srcN) continue;
          float w = std::min(x1, float(k + 1)) - std::max(x0, float(k));
          if (w <= 0) continue;
          taps.push_back({k, w});
          o.total += w;
        }
        o.count = int(taps.size()) - o.first;
      } else {
        float x = (i + 0.5f) * ratio - 0.5f;
        int k = int(std::floor(x));
        o.t = x - k;
        o.k0 = std::clamp(k, 0, srcN - 1);
        o.k1 = std::clamp(k + 1, 0, srcN - 1);
      }
    }
  }
};

// Along rows: each output pixel from its taps in one row.
void ResampleRow(const Taps& taps, const Px* src, Px* dst) {
  const int dstN = int(taps.out.size());
  for (int i = 0; i < dstN; ++i) {
    const Taps::Out& o = taps.out[size_t(i)];
    Px acc{0, 0, 0, 0};
    if (taps.shrink) {
      const Taps::Tap* t = taps.taps.data() + o.first;
      for (int n = 0; n < o.count; ++n) acc += src[t[n].k] * t[n].w;
      if (o.total > 0) acc /= o.total;
    } else {
      const Px p = src[o.k0], q = src[o.k1];
      acc = p + (q - p) * o.t;
    }
    dst[i] = acc;
  }
}

// Down columns, a whole row of `w` pixels at a time (the same sums per pixel, in the same order,
// read along rows rather than down the columns).
void ResampleColumns(const Taps& taps, const Px* src, Px* dst, int w) {
  const int dstN = int(taps.out.size());
  for (int i = 0; i < dstN; ++i) {
    const Taps::Out& o = taps.out[size_t(i)];
    Px* out = dst + size_t(i) * w;
    if (taps.shrink) {
      for (int x = 0; x < w; ++x) out[x] = Px{0, 0, 0, 0};
      const Taps::Tap* t = taps.taps.data() + o.first;
      for (int n = 0; n < o.count; ++n) {
        const Px* row = src + size_t(t[n].k) * w;
        const float weight = t[n].w;
        for (int x = 0; x < w; ++x) out[x] += row[x] * weight;
      }
      if (o.total > 0)
        for (int x = 0; x < w; ++x) out[x] /= o.total;
    } else {
      const Px* p = src + size_t(o.k0) * w;
      const Px* q = src + size_t(o.k1) * w;
      for (int x = 0; x < w; ++x) out[x] = p[x] + (q[x] - p[x]) * o.t;
    }
  }
}

}  // namespace

SDL_Surface* ResizeSurface(SDL_Surface* src, int w, int h) {
  if (!src) return nullptr;
  SDL_Surface* s = src;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return nullptr;
  w = std::max(1, w);
  h = std::max(1, h);
  int sw = s->w, sh = s->h;
  // Scratch kept between calls: buffers this large would otherwise be fresh pages from the system
  // (and page faults) on every resize. Every element is written before it is read.
  // Only picture-sized scratch is kept (an emoji bitmap needs a few hundred kilobytes).
  constexpr size_t kKept = size_t(512) * 512;
  thread_local std::vector<Px> inBuf, midBuf, outBuf;
  std::vector<Px> inBig, midBig, outBig;
  auto scratch = [](std::vector<Px>& kept, std::vector<Px>& big, size_t n) {
    std::vector<Px>& v = n <= kKept ? kept : big;
    if (v.size() < n) v.resize(n);
    return v.data();
  };
  Px* in = scratch(inBuf, inBig, size_t(sw) * sh);
  Px* mid = scratch(midBuf, midBig, size_t(w) * sh);
  Px* out = scratch(outBuf, outBig, size_t(w) * h);
  // Channel values as fractions, looked up rather than divided per pixel (the same floats).
  static const auto unit = [] {
    std::array<float, 256> u{};
    for (int i = 0; i < 256; ++i) u[size_t(i)] = i / 255.f;
    return u;
  }();
  SDL_LockSurface(s);
  for (int y = 0; y < sh; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < sw; ++x) {
      Uint32 c = row[x];
      float a = unit[(c >> 24) & 255];
      in[size_t(y) * sw + x] = Px{a, unit[(c >> 16) & 255] * a, unit[(c >> 8) & 255] * a, unit[c & 255] * a};
    }
  }
  SDL_UnlockSurface(s);
  const Taps across(sw, w), down(sh, h);
  for (int y = 0; y < sh; ++y) ResampleRow(across, &in[size_t(y) * sw], &mid[size_t(y) * w]);
  ResampleColumns(down, mid, out, w);
  if (s != src) SDL_FreeSurface(s);
  SDL_Surface* d = NewSurface(w, h);
  if (!d) return nullptr;
  SDL_LockSurface(d);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(d->pixels) + y * d->pitch);
    for (int x = 0; x < w; ++x) {
      const Px p = out[size_t(y) * w + x];
      const float alpha = p[0];
      if (alpha <= 0.5f / 255) { row[x] = 0; continue; }
      auto ch = [alpha](float v) { return Uint32(std::clamp(v / alpha, 0.f, 1.f) * 255 + 0.5f); };
      row[x] = (Uint32(std::clamp(alpha, 0.f, 1.f) * 255 + 0.5f) << 24) | (ch(p[1]) << 16) | (ch(p[2]) << 8) | ch(p[3]);
    }
  }
  SDL_UnlockSurface(d);
  return d;
}

void BlendOnto(SDL_Surface* dst, SDL_Surface* src, int ox, int oy, Color tint) {
  if (!dst || !src) return;
  SDL_Surface* s = src;
  if (src->format->format != SDL_PIXELFORMAT_ARGB8888) s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  SDL_LockSurface(s);
  SDL_LockSurface(dst);
  int x0 = std::max(0, -ox), y0 = std::max(0, -oy);
  int x1 = std::min(s->w, dst->w - ox), y1 = std::min(s->h, dst->h - oy);
  for (int y = y0; y < y1; ++y) {
    auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + oy) * dst->pitch);
    for (int x = x0; x < x1; ++x) {
      Uint32 c = srow[x];
      float sa = ((c >> 24) & 255) / 255.f * tint.a;
      if (sa <= 0) continue;
      float sr = ((c >> 16) & 255) / 255.f * tint.r, sg = ((c >> 8) & 255) / 255.f * tint.g, sb = (c & 255) / 255.f * tint.b;
      Uint32 d = drow[x + ox];
      float da = ((d >> 24) & 255) / 255.f;
      float dr = ((d >> 16) & 255) / 255.f, dg = ((d >> 8) & 255) / 255.f, db = (d & 255) / 255.f;
      float oa = sa + da * (1 - sa);
      auto mix = [&](float sc, float dc) { return oa > 0 ? (sc * sa + dc * da * (1 - sa)) / oa : 0.f; };
      auto q = [](float v) { return Uint32(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
      drow[x + ox] = (q(oa) << 24) | (q(mix(sr, dr)) << 16) | (q(mix(sg, dg)) << 8) | q(mix(sb, db));
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(s);
  if (s != src) SDL_FreeSurface(s);
}

int ScaleStep(float scale) {
  if (!(scale > 0)) return -12;
  return std::clamp(int(std::ceil(std::log2(scale) * 4 - 1e-3f)), -12, 16);
}

float StepScale(int step) { return std::exp2(step / 4.0f); }

}  // namespace zn
