#include "game/framework/ext/MathExtension.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Transform.h"
#include "game/framework/log/Log.h"

zn::Color ColorExtension::ToColor(const std::string& text, zn::Color defaultVale) {
  // The hexadecimal digits after an optional "0x" or "#".
  std::string hex = text;
  if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.erase(0, 2);
  else if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
  bool ok = (hex.size() == 3 || hex.size() == 4 || hex.size() == 6 || hex.size() == 8) &&
            std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!ok) {
    Log::W("ColorExtension", "{0} parse to color failed!", text);
    return defaultVale;
  }
  auto nib = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10; };
  uint8_t v[4] = {255, 255, 255, 255};
  if (hex.size() <= 4) {
    for (size_t i = 0; i < hex.size(); ++i) v[i] = uint8_t(nib(hex[i]) * 17);
  } else {
    for (size_t i = 0; i < hex.size() / 2; ++i) v[i] = uint8_t(nib(hex[2 * i]) * 16 + nib(hex[2 * i + 1]));
  }
  return zn::Color::FromRGBA8(v[0], v[1], v[2], v[3]);
}

zn::Vec2 Vector2Extension::RotateBy(zn::Vec2 v, float angle) {
  float r = angle * zn::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

zn::Vec2 Vector2Extension::PositionOnArc(zn::Vec2 center, float radius, float angle) {
  float r = angle * zn::kDeg2Rad;
  return {center.x + radius * std::cos(r), center.y + radius * std::sin(r)};
}

zn::Vec2 Vector2Extension::Clamp(zn::Vec2 v, zn::Vec2 min, zn::Vec2 max) {
  return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y)};
}

zn::Vec3 Vector3Extension::RotateBy(zn::Vec3 v, float angle, zn::Vec3 axis) {
  return zn::Quat::AngleAxis(angle, axis) * v;
}

bool RectTransformExtensions::IsRectTransformOverlap(zn::Vec2 p1, zn::Vec2 s1, zn::Vec2 p2, zn::Vec2 s2) {
  float top1 = p1.y + s1.y / 2, bottom1 = p1.y - s1.y / 2, left1 = p1.x - s1.x / 2, right1 = p1.x + s1.x / 2;
  float top2 = p2.y + s2.y / 2, bottom2 = p2.y - s2.y / 2, left2 = p2.x - s2.x / 2, right2 = p2.x + s2.x / 2;
  return !(top1 <= bottom2 || top2 <= bottom1 || right1 <= left2 || right2 <= left1);
}

bool RectTransformExtensions::IsRectTransformOverlap(const zn::RectTransform* a, const zn::RectTransform* b) {
  if (!a || !b) return false;
  return IsRectTransformOverlap(a->localPosition().xy(), a->size(), b->localPosition().xy(), b->size());
}

zn::Rect RectTransformExtensions::WorldRect(const zn::RectTransform* rt) {
  if (!rt) return {};
  zn::Vec3 scale = rt->lossyScale();
  zn::Vec2 size = rt->size();
  float w = size.x * scale.x, h = size.y * scale.y;
  zn::Vec3 pos = rt->position();
  return {pos.x - w * rt->pivot.x, pos.y - h * rt->pivot.y, w, h};
}

bool RectTransformExtensions::Overlaps(const zn::RectTransform* a, const zn::RectTransform* b) {
  if (!a || !b) return false;
  return WorldRect(a).Overlaps(WorldRect(b));
}

std::vector<zn::Vec3> LineUtil::PathControlPointGenerator(const std::vector<zn::Vec3>& path) {
  if (path.size() < 2) return path;
  std::vector<zn::Vec3> out;
  out.reserve(path.size() + 2);
  const size_t n = path.size();
  zn::Vec3 first = path[0] + (path[0] - path[1]);
  zn::Vec3 last = path[n - 1] + (path[n - 1] - path[n - 2]);
  if (path[0] == path[n - 1] && n >= 3) {
    // A closed path continues round its other end.
    first = path[n - 2];
    last = path[1];
  }
  out.push_back(first);
  out.insert(out.end(), path.begin(), path.end());
  out.push_back(last);
  return out;
}

zn::Vec3 LineUtil::Interp(const std::vector<zn::Vec3>& pts, float t) {
  int sections = int(pts.size()) - 3;
  if (sections < 1) return pts.empty() ? zn::Vec3{} : pts[pts.size() / 2];
  int current = std::min(int(std::floor(t * float(sections))), sections - 1);
  current = std::max(current, 0);
  float u = t * float(sections) - float(current);
  zn::Vec3 a = pts[size_t(current)], b = pts[size_t(current + 1)], c = pts[size_t(current + 2)],
           d = pts[size_t(current + 3)];
  return ((-1 * a + 3 * b - 3 * c + d) * (u * u * u) + (2 * a - 5 * b + 4 * c - d) * (u * u) + (-1 * a + c) * u +
          2 * b) *
         0.5f;
}

std::vector<zn::Vec3> LineUtil::GetSmoothPoints(const std::vector<zn::Vec3>& points, int smooth) {
  if (points.size() < 3) return points;
  auto controls = PathControlPointGenerator(points);
  int n = int(points.size()) * smooth;
  std::vector<zn::Vec3> out;
  out.reserve(size_t(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) out.push_back(Interp(controls, float(i) / float(n)));
  return out;
}

zn::Vec3 LineUtil::CalculateCubicBezierPoint(float t, zn::Vec3 p0, zn::Vec3 p1, zn::Vec3 p2) {
  float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<zn::Vec3> LineUtil::GetBeizerList(zn::Vec3 s, zn::Vec3 c, zn::Vec3 e, int segmentNum) {
  std::vector<zn::Vec3> out;
  for (int i = 1; i <= segmentNum; ++i) out.push_back(CalculateCubicBezierPoint(float(i) / float(segmentNum), s, c, e));
  return out;
}
