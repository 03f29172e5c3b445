// Software surface helpers: allocation, high-quality resizing and tinted blending.
#include <algorithm>
#include <cmath>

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

struct Px {
  float a, r, g, b;  // premultiplied
};

// One axis of a separable resample: area average when shrinking, linear when growing.
void Resample1D(const Px* src, int srcN, int srcStride, Px* dst, int dstN, int dstStride) {
  float ratio = float(srcN) / float(dstN);
  for (int i = 0; i < dstN; ++i) {
    Px acc{0, 0, 0, 0};
    if (ratio > 1.0f) {
      float x0 = i * ratio, x1 = x0 + ratio;
      float total = 0;
      for (int k = int(std::floor(x0)); k < int(std::ceil(x1)); ++k) {
        if (k < 0 || k >= srcN) continue;
        float w = std::min(x1, float(k + 1)) - std::max(x0, float(k));
        if (w <= 0) continue;
        const Px& p = src[k * srcStride];
        acc.a += p.a * w; acc.r += p.r * w; acc.g += p.g * w; acc.b += p.b * w;
        total += w;
      }
      if (total > 0) { acc.a /= total; acc.r /= total; acc.g /= total; acc.b /= total; }
    } else {
      float x = (i + 0.5f) * ratio - 0.5f;
      int k = int(std::floor(x));
      float t = x - k;
      int k0 = std::clamp(k, 0, srcN - 1), k1 = std::clamp(k + 1, 0, srcN - 1);
      const Px& p = src[k0 * srcStride];
      const Px& q = src[k1 * srcStride];
      acc = {p.a + (q.a - p.a) * t, p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t};
    }
    dst[i * dstStride] = acc;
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
  std::vector<Px> in(size_t(sw) * sh), mid(size_t(w) * sh), out(size_t(w) * h);
  SDL_LockSurface(s);
  for (int y = 0; y < sh; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < sw; ++x) {
      Uint32 c = row[x];
      float a = ((c >> 24) & 255) / 255.f;
      in[size_t(y) * sw + x] = {a, ((c >> 16) & 255) / 255.f * a, ((c >> 8) & 255) / 255.f * a, (c & 255) / 255.f * a};
    }
  }
  SDL_UnlockSurface(s);
  for (int y = 0; y < sh; ++y) Resample1D(&in[size_t(y) * sw], sw, 1, &mid[size_t(y) * w], w, 1);
  for (int x = 0; x < w; ++x) Resample1D(&mid[x], sh, w, &out[x], h, w);
  if (s != src) SDL_FreeSurface(s);
  SDL_Surface* d = NewSurface(w, h);
  if (!d) return nullptr;
  SDL_LockSurface(d);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(d->pixels) + y * d->pitch);
    for (int x = 0; x < w; ++x) {
      const Px& p = out[size_t(y) * w + x];
      if (p.a <= 0.5f / 255) { row[x] = 0; continue; }
      auto ch = [&](float v) { return Uint32(std::clamp(v / p.a, 0.f, 1.f) * 255 + 0.5f); };
      row[x] = (Uint32(std::clamp(p.a, 0.f, 1.f) * 255 + 0.5f) << 24) | (ch(p.r) << 16) | (ch(p.g) << 8) | ch(p.b);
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
