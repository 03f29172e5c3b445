// Engine-drawn shapes: signed distance functions rasterised with one pixel of anti-aliasing, at
// whatever scale they are drawn.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/RenderInternal.h"

namespace zn {

namespace {

// Vertices and sample points share this type and one space: native shape units with y up, whatever
// the output size, so the distances computed from them are native lengths too.
struct P {
  float x, y;
};

// Projects p onto the segment and clamps to its ends, which is what gives strokes round caps. With
// a=(0,0), b=(4,0), p=(6,0), t is 24/16, clamped to 1, and the distance is 2. A zero-length
// segment counts as a point instead of dividing by zero.
float SegmentDistance(P p, P a, P b) {
  float vx = b.x - a.x, vy = b.y - a.y, wx = p.x - a.x, wy = p.y - a.y;
  float l2 = vx * vx + vy * vy;
  float t = l2 > 0 ? std::clamp((wx * vx + wy * vy) / l2, 0.f, 1.f) : 0.f;
  float dx = wx - vx * t, dy = wy - vy * t;
  return std::sqrt(dx * dx + dy * dy);
}

// The size comes from the nearest edge and the sign from even-odd ray crossings, so concave
// outlines work in either winding. An empty polygon gives 1e9, meaning far outside.
float PolygonSd(P p, const std::vector<P>& poly) {
  float d = 1e9f;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    d = std::min(d, SegmentDistance(p, poly[j], poly[i]));
    // Testing one end strictly above p and the other not counts a vertex level with p once, and
    // keeps horizontal edges out of the division.
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

float PolylineSd(P p, const std::vector<P>& line, float halfWidth) {
  float d = 1e9f;
  for (size_t i = 1; i < line.size(); ++i) d = std::min(d, SegmentDistance(p, line[i - 1], line[i]));
  return d - halfWidth;
}

// Leaves out untouched on failure. Six digits get an opaque alpha: FF8000 becomes 0xFF8000FF.
bool ParseHexColor(const std::string& s, Color& out) {
  std::string h = s;
  if (!h.empty() && h[0] == '#') h = h.substr(1);
  if (h.size() != 6 && h.size() != 8) return false;
  // strtoul alone would accept signs, leading blanks and a 0x prefix, so each character is checked
  // first.
  for (char c : h)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  unsigned long v = std::strtoul(h.c_str(), nullptr, 16);
  if (h.size() == 6) v = (v << 8) | 0xff;
  out = Color::FromRGBA8(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
  return true;
}

// Keeps empty fields and returns at least one part, which lets the caller read parts[0] unchecked:
// "a::b" gives "a", "", "b".
std::vector<std::string> SplitColon(const std::string& s) {
  std::vector<std::string> parts;
  size_t a = 0;
  while (true) {
    size_t b = s.find(':', a);
    parts.push_back(s.substr(a, b - a));
    if (b == std::string::npos) break;
    a = b + 1;
  }
  return parts;
}

}  // namespace

// out is reset before anything is checked, so a failed parse still overwrites it; error is written
// only on failure.
bool ParseShapeId(const std::string& body, ShapeSpec& out, std::string& error) {
  auto parts = SplitColon(body);
  out = ShapeSpec{};
  out.name = parts[0];
  const std::string& n = out.name;
  if (n.rfind("gradient-", 0) == 0) {
    if (n != "gradient-v" && n != "gradient-h") { error = "unknown gradient " + n; return false; }
    if (parts.size() >= 2 && !ParseHexColor(parts[1], out.from)) { error = "bad colour " + parts[1]; return false; }
    if (parts.size() >= 3 && !ParseHexColor(parts[2], out.to)) { error = "bad colour " + parts[2]; return false; }
    // A lone colour fades to itself at zero alpha, keeping its hue along the way.
    if (parts.size() == 2) out.to = out.from.WithAlpha(0);
    out.width = n == "gradient-h" ? 64 : 4;
    out.height = n == "gradient-h" ? 4 : 64;
    return true;
  }
  if (parts.size() > 2) { error = "too many parameters"; return false; }
  if (parts.size() == 2) {
    char* end = nullptr;
    out.param = std::strtof(parts[1].c_str(), &end);
    // Writing !(x > 0) rejects NaN along with zero and negatives; the end check rejects trailing
    // text such as "5px".
    if (parts[1].empty() || *end != 0 || !(out.param > 0)) { error = "bad parameter " + parts[1]; return false; }
    out.hasParam = true;
  }
  static const char* kNames[] = {"rect", "roundrect", "circle", "ring", "star", "tick", "cross", "line", "arrow", "triangle"};
  if (std::find_if(std::begin(kNames), std::end(kNames), [&](const char* k) { return n == k; }) == std::end(kNames)) {
    error = "unknown shape " + n;
    return false;
  }
  if (n == "rect") { out.width = out.height = 8; }
  if (n == "roundrect") {
    float r = out.hasParam ? std::min(out.param, 256.f) : 24.f;
    out.param = r;
    // For r = 24 the side is 50 and each border 25: the corner plus one unit.
    int side = int(std::ceil(r)) * 2 + 2;
    out.width = out.height = side;
    float b = std::ceil(r) + 1;
    out.border = {b, b, b, b};
  }
  if (n == "line") {
    out.width = 128;
    out.height = 12;
    out.border = {6, 0, 6, 0};
  }
  if (n == "ring" && !out.hasParam) out.param = 0.2f;
  if (n == "star" && !out.hasParam) out.param = 5;
  // The rasteriser uses this as a whole number of points, so 5.4 becomes 5 and 2 becomes 3.
  if (n == "star") out.param = std::clamp(std::round(out.param), 3.f, 24.f);
  return true;
}

SDL_Surface* RasteriseShape(const ShapeSpec& shape, float scale) {
  // Caps the longer side at 2048 pixels: a 50-unit roundrect stops at scale 40.96.
  scale = std::clamp(scale, 1.0f / 16, 2048.0f / std::max(shape.width, shape.height));
  const float W = float(shape.width), H = float(shape.height);
  // The small subtraction stops float noise from adding a pixel: 50.0004 gives 50, not 51.
  int pw = std::max(1, int(std::ceil(W * scale - 1e-3f))), ph = std::max(1, int(std::ceil(H * scale - 1e-3f)));
  SDL_Surface* s = NewSurface(pw, ph);
  if (!s) return nullptr;
  const std::string& n = shape.name;
  const float sx = W / pw, sy = H / ph;  // native units per output pixel
  // Native length of one output pixel, taken on the coarser axis; it sets the width of the soft
  // edge.
  const float aa = 1.0f / std::min(pw / W, ph / H);

  // Shapes in a unit box (x right, y up) scaled to the native size.
  std::vector<P> poly, line;
  float half = 0;
  auto unit = [&](float x, float y) { return P{x * W, y * H}; };
  if (n == "star") {
    int k = int(shape.param);
    float R = 0.49f, r = R * (k <= 4 ? 0.4f : 0.45f);
    // Alternates outer and inner vertices counterclockwise from the top, two per point.
    for (int i = 0; i < 2 * k; ++i) {
      float a = kPi / 2 + i * kPi / k;
      float rr = (i % 2 == 0) ? R : r;
      poly.push_back(unit(0.5f + rr * std::cos(a), 0.5f + rr * std::sin(a) - 0.03f));
    }
  } else if (n == "arrow") {
    for (auto [x, y] : {P{0.1f, 0.4f}, P{0.55f, 0.4f}, P{0.55f, 0.18f}, P{0.93f, 0.5f}, P{0.55f, 0.82f}, P{0.55f, 0.6f}, P{0.1f, 0.6f}})
      poly.push_back(unit(x, y));
  } else if (n == "triangle") {
    for (auto [x, y] : {P{0.5f, 0.93f}, P{0.94f, 0.1f}, P{0.06f, 0.1f}}) poly.push_back(unit(x, y));
  } else if (n == "tick") {
    line = {unit(0.18f, 0.52f), unit(0.41f, 0.28f), unit(0.82f, 0.74f)};
    half = 0.07f * W;
  }

  // The kind is decided once: a name compared per pixel made large shapes slow.
  enum class Kind { Rect, GradientV, GradientH, RoundRect, Circle, Ring, Cross, Line, Polyline, Polygon };
  // Star, arrow and triangle fill poly rather than line, so they end up as Polygon.
  const Kind kind = n == "rect"                              ? Kind::Rect
                    : n == "gradient-v"                      ? Kind::GradientV
                    : n == "gradient-h"                      ? Kind::GradientH
                    : n == "roundrect"                       ? Kind::RoundRect
                    : n == "circle"                          ? Kind::Circle
                    : n == "ring"                            ? Kind::Ring
                    : n == "cross"                           ? Kind::Cross
                    : n == "line"                            ? Kind::Line
                    : !line.empty()                          ? Kind::Polyline
                                                             : Kind::Polygon;
  SDL_LockSurface(s);
  for (int y = 0; y < ph; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < pw; ++x) {
      // Samples at the pixel centre and flips y, since surface rows run downwards.
      P p{(x + 0.5f) * sx, H - (y + 0.5f) * sy};
      Color c = Color::White();
      float sd = -1;
      switch (kind) {
        case Kind::Rect: sd = -1; break;
        case Kind::GradientV:
        case Kind::GradientH: {
          // t is near 0 at the top or the left, so from is the colour there.
          float t = kind == Kind::GradientV ? 1 - p.y / H : p.x / W;
          c = Color::Lerp(shape.from, shape.to, t);
          break;
        }
        case Kind::RoundRect: {
          float r = shape.param;
          // Offsets from the corner circle's centre, folded into one quadrant. With r = 24 and
          // side 50, point (49.5, 25.5) gives qx 23.5, qy -0.5 and sd -0.5, just inside.
          float qx = std::fabs(p.x - W / 2) - (W / 2 - r), qy = std::fabs(p.y - H / 2) - (H / 2 - r);
          float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
          sd = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
          break;
        }
        case Kind::Circle:
        case Kind::Ring: {
          float R = std::min(W, H) / 2 - 0.5f;
          float d = std::hypot(p.x - W / 2, p.y - H / 2);
          if (kind == Kind::Circle) {
            sd = d - R;
          } else {
            float t = std::clamp(shape.param, 0.01f, 1.f) * R;
            // The band is centred half a thickness inside R, so its outer edge stays at R: a
            // parameter of 0.2 covers 0.8R to R.
            sd = std::fabs(d - (R - t / 2)) - t / 2;
          }
          break;
        }
        case Kind::Cross: {
          float h2 = 0.075f * W;
          sd = std::min(SegmentDistance(p, unit(0.2f, 0.2f), unit(0.8f, 0.8f)),
                        SegmentDistance(p, unit(0.2f, 0.8f), unit(0.8f, 0.2f))) - h2;
          break;
        }
        case Kind::Line: {
          float r = H / 2 - 0.5f;
          // At 128 by 12 the centre line runs from x = 6 to 122, so the round ends fall within the
          // 6-unit side borders.
          sd = SegmentDistance(p, {H / 2, H / 2}, {W - H / 2, H / 2}) - r;
          break;
        }
        case Kind::Polyline: sd = PolylineSd(p, line, half); break;
        case Kind::Polygon: sd = PolygonSd(p, poly); break;
      }
      // Half coverage falls exactly on the outline, reaching full or none half a pixel to either
      // side.
      float cover = std::clamp(0.5f - sd / aa, 0.f, 1.f);
      float a = c.a * cover;
      if (a <= 0) { row[x] = 0; continue; }
      auto q = [](float v) { return Uint32(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
      // Packs alpha in the top byte, then red, green and blue; the colour is not multiplied by
      // alpha.
      row[x] = (q(a) << 24) | (q(c.r) << 16) | (q(c.g) << 8) | q(c.b);
    }
  }
  SDL_UnlockSurface(s);
  return s;
}

}  // namespace zn
