#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace zn {

namespace {

// floor(x / 255), exact for 0 <= x <= 65534.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// Two pixels at a time in 16-bit lanes (blue, green, red, alpha, then the second pixel): plain
// vector arithmetic the compiler maps onto the machine's SIMD (or scalar code where there is none).
typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef uint8_t U8x8 __attribute__((vector_size(8)));

inline U16x8 Load2(const uint32_t* p) {
  U8x8 v;
  std::memcpy(&v, p, 8);
  return __builtin_convertvector(v, U16x8);
}
inline void Store2(uint32_t* p, U16x8 v) {
  U8x8 o = __builtin_convertvector(v, U8x8);
  std::memcpy(p, &o, 8);
}
inline U16x8 Div255x(U16x8 x) { return (x + 1 + (x >> 8)) >> 8; }
inline U16x8 AlphaOf(U16x8 v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }

// One output pixel's place in the source along an axis: pixels i0 and i1 mixed with weight w/128 on i1.
struct Sample {
  int i0, i1;
  uint32_t w;
};

// The sample positions of SDL's linear stretch (pixel centres mapped in 16.16 fixed point, with
// 7-bit weights, the edges held), so a picture scaled here matches one scaled there.
void AxisSamples(int srcN, int dstN, int first, int count, bool flip, Sample* out) {
  const int64_t step = (int64_t(srcN) << 16) / dstN;
  const int64_t x0 = ((step * 0x8000 + 0x8000) >> 16) - 0x8000;
  for (int k = 0; k < count; ++k) {
    int i = first + k;
    if (flip) i = dstN - 1 - i;
    const int64_t fp = x0 + i * step;
    if (fp < 0) {
      out[k] = {0, 0, 0};
    } else if ((fp >> 16) > srcN - 2) {
      out[k] = {srcN - 1, srcN - 1, 0};
    } else {
      int at = int(fp >> 16);
      out[k] = {at, at + 1, uint32_t((fp >> 9) & 127)};
    }
  }
}

// A pixel's channels in 16-bit lanes (blue lowest), room for a weighted sum of two.
inline uint64_t Spread(uint32_t p) {
  return uint64_t(p & 0xFF) | uint64_t((p >> 8) & 0xFF) << 16 | uint64_t((p >> 16) & 0xFF) << 32 | uint64_t(p >> 24) << 48;
}

// Vertical mix of two source rows, kept at full precision (each lane p·(128-w) + q·w, at most 32640).
void MixRows(const uint32_t* a, const uint32_t* b, size_t n, uint32_t w, uint64_t* out) {
  const uint16_t wq = uint16_t(w), wp = uint16_t(128 - w);
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    U16x8 v = Load2(a + i) * wp + Load2(b + i) * wq;
    std::memcpy(out + i, &v, 16);
  }
  for (; i < n; ++i) out[i] = Spread(a[i]) * wp + Spread(b[i]) * wq;
}

// Horizontal mix of two vertical mixes, truncated once at the end as SDL's SSE2 stretch does.
inline uint32_t MixColumn(uint64_t p, uint64_t q, uint32_t w) {
  constexpr uint64_t kEven = 0x0000FFFF0000FFFFull;
  const uint64_t v = 128 - w;
  uint64_t even = (((p & kEven) * v + (q & kEven) * w) >> 14) & 0x000000FF000000FFull;
  uint64_t odd = ((((p >> 16) & kEven) * v + ((q >> 16) & kEven) * w) >> 14) & 0x000000FF000000FFull;
  return uint32_t(even | (odd << 8) | (even >> 16) | (odd >> 8));
}

// The same two pixels at a time in 16-bit lanes: with P = 128·Ph + Pl (and Q alike),
// (P·v + Q·w) >> 14 == ((Ph·v + Qh·w) + ((Pl·v + Ql·w) >> 7)) >> 7, and no term leaves 16 bits.
void MixColumns(const uint64_t* mixed, const Sample* cols, int n, uint32_t* line) {
  int x = 0;
  for (; x + 2 <= n; x += 2) {
    const Sample &c0 = cols[x], &c1 = cols[x + 1];
    const uint64_t p2[2] = {mixed[c0.i0], mixed[c1.i0]}, q2[2] = {mixed[c0.i1], mixed[c1.i1]};
    U16x8 p, q;
    std::memcpy(&p, p2, 16);
    std::memcpy(&q, q2, 16);
    const uint16_t w0 = uint16_t(c0.w), w1 = uint16_t(c1.w);
    const U16x8 w{w0, w0, w0, w0, w1, w1, w1, w1};
    const U16x8 v = 128 - w;
    U16x8 high = (p >> 7) * v + (q >> 7) * w, low = (p & 127) * v + (q & 127) * w;
    Store2(line + x, (high + (low >> 7)) >> 7);
  }
  for (; x < n; ++x) line[x] = MixColumn(mixed[cols[x].i0], mixed[cols[x].i1], cols[x].w);
}

struct Mod {
  uint32_t r, g, b, a;
  bool none;  // all 255: modulating changes nothing
};

// A source pixel modulated and blended over (or copied onto) a target pixel, with the rounding of
// SDL's generic blitter: channels are multiplied down with floor(x·y/255) at each step.
inline uint32_t Compose(uint32_t s, uint32_t d, const Mod& m, bool blend) {
  uint32_t sa = s >> 24, sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255;
  if (!m.none) {
    sa = Div255(sa * m.a);
    sr = Div255(sr * m.r);
    sg = Div255(sg * m.g);
    sb = Div255(sb * m.b);
  }
  if (!blend || sa == 255) return (sa << 24) | (sr << 16) | (sg << 8) | sb;
  if (sa == 0) return d;
  const uint32_t inv = 255 - sa;
  uint32_t da = d >> 24, dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
  if (m.none) {
    // SDL's plain per-pixel-alpha blend divides by 256.
    da = ((255 * sa) >> 8) + ((inv * da) >> 8);
    dr = ((sr * sa) >> 8) + ((inv * dr) >> 8);
    dg = ((sg * sa) >> 8) + ((inv * dg) >> 8);
    db = ((sb * sa) >> 8) + ((inv * db) >> 8);
    return (da << 24) | (dr << 16) | (dg << 8) | db;
  }
  da = sa + Div255(inv * da);
  dr = Div255(sr * sa) + Div255(inv * dr);
  dg = Div255(sg * sa) + Div255(inv * dg);
  db = Div255(sb * sa) + Div255(inv * db);
  return (da << 24) | (dr << 16) | (dg << 8) | db;
}

void ComposeRow(uint32_t* d, const uint32_t* s, int n, const Mod& m, bool blend) {
  if (!blend && m.none) {
    std::memcpy(d, s, size_t(n) * 4);
    return;
  }
  const U16x8 mod{uint16_t(m.b), uint16_t(m.g), uint16_t(m.r), uint16_t(m.a),
                  uint16_t(m.b), uint16_t(m.g), uint16_t(m.r), uint16_t(m.a)};
  const U16x8 alphaLanes{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
  int x = 0;
  if (!blend) {
    for (; x + 2 <= n; x += 2) Store2(d + x, Div255x(Load2(s + x) * mod));
  } else if (!m.none) {
    for (; x + 2 <= n; x += 2) {
      if (((s[x] | s[x + 1]) >> 24) == 0) continue;  // clear pixels leave the target as it is
      if (m.a == 255 && ((s[x] & s[x + 1]) >> 24) == 255) {  // solid ones replace it
        Store2(d + x, Div255x(Load2(s + x) * mod));
        continue;
      }
      U16x8 sv = Div255x(Load2(s + x) * mod), dv = Load2(d + x);
      U16x8 a = AlphaOf(sv);
      U16x8 premul = a + ((255 - a) & alphaLanes);  // the alpha lane keeps its own value
      Store2(d + x, Div255x(sv * premul) + Div255x(dv * (255 - a)));
    }
  } else {
    // Divided by 256, as SDL's plain blend does; clear and solid pixels are exact there.
    for (; x + 2 <= n; x += 2) {
      if (((s[x] | s[x + 1]) >> 24) == 0) continue;
      if (((s[x] & s[x + 1]) >> 24) == 255) {
        std::memcpy(d + x, s + x, 8);
        continue;
      }
      U16x8 sv = Load2(s + x), dv = Load2(d + x);
      U16x8 a = AlphaOf(sv);
      U16x8 premul = a + ((255 - a) & alphaLanes);
      U16x8 mixed = ((sv * premul) >> 8) + ((dv * (255 - a)) >> 8);
      U16x8 solid = U16x8(a == 255), clear = U16x8(a == 0);
      Store2(d + x, (sv & solid) | (dv & clear) | (mixed & ~(solid | clear)));
    }
  }
  for (; x < n; ++x) d[x] = Compose(s[x], d[x], m, blend);
}

// Scratch storage kept between calls (the renderer draws on one thread): steady frames allocate nothing.
struct Scratch {
  std::vector<Sample> cols, rows;
  std::vector<uint32_t> line;
  std::vector<uint64_t> mixed;
};
Scratch& Buffers() {
  static auto& s = *new Scratch();  // process lifetime
  return s;
}

}  // namespace

PixelRect Intersect(PixelRect a, PixelRect b) {
  int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void BlitPicture(const PixelSource& from, const PixelTarget& to, const BlitOp& op) {
  if (!from.pixels || !to.pixels || op.dst.w <= 0 || op.dst.h <= 0) return;
  // A source rectangle reaching past the picture is cut to it, the target rectangle kept (as SDL does).
  const PixelRect src = Intersect(op.src, {0, 0, from.w, from.h});
  if (src.w <= 0 || src.h <= 0) return;
  const PixelRect vis = Intersect(Intersect(op.dst, op.clip), {0, 0, to.w, to.h});
  if (vis.w <= 0 || vis.h <= 0) return;
  const Mod m{op.r, op.g, op.b, op.a, (op.r & op.g & op.b & op.a) == 255};
  if (op.blend && op.a == 0) return;

  Scratch& sc = Buffers();
  const uint32_t* base = from.pixels + size_t(src.y) * size_t(from.pitch) + size_t(src.x);
  const bool scaled = src.w != op.dst.w || src.h != op.dst.h;
  const int firstCol = vis.x - op.dst.x, firstRow = vis.y - op.dst.y;

  if (!scaled) {
    if (sc.line.size() < size_t(vis.w)) sc.line.resize(size_t(vis.w));
    for (int y = 0; y < vis.h; ++y) {
      int sy = firstRow + y;
      if (op.flipV) sy = src.h - 1 - sy;
      const uint32_t* row = base + size_t(sy) * size_t(from.pitch);
      const uint32_t* s = row + firstCol;
      if (op.flipH) {
        for (int x = 0; x < vis.w; ++x) sc.line[size_t(x)] = row[src.w - 1 - (firstCol + x)];
        s = sc.line.data();
      }
      ComposeRow(to.pixels + size_t(vis.y + y) * size_t(to.pitch) + size_t(vis.x), s, vis.w, m, op.blend);
    }
    return;
  }

  if (sc.cols.size() < size_t(vis.w)) sc.cols.resize(size_t(vis.w));
  if (sc.rows.size() < size_t(vis.h)) sc.rows.resize(size_t(vis.h));
  AxisSamples(src.w, op.dst.w, firstCol, vis.w, op.flipH, sc.cols.data());
  AxisSamples(src.h, op.dst.h, firstRow, vis.h, op.flipV, sc.rows.data());
  // Only the source columns the visible part samples are mixed vertically.
  int lo = src.w, hi = 0;
  for (int x = 0; x < vis.w; ++x) {
    lo = std::min(lo, sc.cols[size_t(x)].i0);
    hi = std::max(hi, sc.cols[size_t(x)].i1);
  }
  for (int x = 0; x < vis.w; ++x) {
    sc.cols[size_t(x)].i0 -= lo;
    sc.cols[size_t(x)].i1 -= lo;
  }
  const size_t span = size_t(hi - lo + 1);
  if (sc.mixed.size() < span) sc.mixed.resize(span);
  if (sc.line.size() < size_t(vis.w)) sc.line.resize(size_t(vis.w));
  uint64_t* mixed = sc.mixed.data();
  uint32_t* line = sc.line.data();
  const Sample* cols = sc.cols.data();
  for (int y = 0; y < vis.h; ++y) {
    const Sample& r = sc.rows[size_t(y)];
    const uint32_t* a = base + size_t(r.i0) * size_t(from.pitch) + lo;
    const uint32_t* b = base + size_t(r.i1) * size_t(from.pitch) + lo;
    MixRows(a, b, span, r.w, mixed);
    MixColumns(mixed, cols, vis.w, line);
    ComposeRow(to.pixels + size_t(vis.y + y) * size_t(to.pitch) + size_t(vis.x), line, vis.w, m, op.blend);
  }
}

void FillPixels(const PixelTarget& to, PixelRect rect, PixelRect clip, uint32_t argb, bool blend) {
  if (!to.pixels) return;
  const PixelRect vis = Intersect(Intersect(rect, clip), {0, 0, to.w, to.h});
  if (vis.w <= 0 || vis.h <= 0) return;
  const uint32_t sa = argb >> 24;
  if (blend && sa == 0) return;
  const Mod exact{255, 255, 255, 255, false};  // SDL's fills round as its modulating blend does
  for (int y = 0; y < vis.h; ++y) {
    uint32_t* d = to.pixels + size_t(vis.y + y) * size_t(to.pitch) + size_t(vis.x);
    if (!blend || sa == 255) std::fill(d, d + vis.w, argb);
    else
      for (int x = 0; x < vis.w; ++x) d[x] = Compose(argb, d[x], exact, true);
  }
}

}  // namespace zn
