/*
 * Parses colours and supplies geometry helpers for points, colliders, rectangles and curves.
 * Planar angles are in degrees, counter-clockwise from the x axis. Collider searches and rays run
 * in 2-D physics even for 3-D arguments, which are flattened first. Smoothing adds outer control
 * points with PathControlPointGenerator and then samples Interp.
 */
#include "game/framework/ext/MathExtension.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/log/Log.h"

// Accepts 3, 4, 6 or 8 digits in the order red, green, blue, alpha; other lengths, including empty
// text, warn and give defaultVale. Without alpha digits the colour is opaque.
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
    // Times 17 doubles the digit: 8 becomes 0x88 = 136, so "#F80" gives 255, 136, 0.
    for (size_t i = 0; i < hex.size(); ++i) v[i] = uint8_t(nib(hex[i]) * 17);
  } else {
    for (size_t i = 0; i < hex.size() / 2; ++i) v[i] = uint8_t(nib(hex[2 * i]) * 16 + nib(hex[2 * i + 1]));
  }
  return zn::Color::FromRGBA8(v[0], v[1], v[2], v[3]);
}

float Vector2Extension::Angle(zn::Vec2 v) {
  if (v.x == 0 && v.y == 0) return 0;
  float a = std::atan2(v.y, v.x) * zn::kRad2Deg;
  // atan2 gives -180 for a negative x with y = -0.0; the shift makes that 180, so results stay in
  // (-180, 180].
  return a <= -180 ? a + 360 : a;
}

zn::Vec2 Vector2Extension::RotateBy(zn::Vec2 v, float angle) {
  float r = angle * zn::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

zn::Vec2 Vector2Extension::PositionOnArc(zn::Vec2 center, float radius, float angle) {
  float r = angle * zn::kDeg2Rad;
  return {center.x + radius * std::cos(r), center.y + radius * std::sin(r)};
}

// Each min component must not exceed its max, as std::clamp requires.
zn::Vec2 Vector2Extension::Clamp(zn::Vec2 v, zn::Vec2 min, zn::Vec2 max) {
  return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y)};
}

zn::Vec2 Vector2Extension::RandomPositionOnArc(zn::Vec2 center, float radius, float fromAngle, float toAngle) {
  return PositionOnArc(center, radius, zn::Random::Range(fromAngle, toAngle));
}

zn::Vec2 Vector2Extension::RandomPositionInSector(zn::Vec2 center, float radius, float fromAngle, float toAngle,
                                                  float innerRadius) {
  // Uniform over the area: the squared radius is drawn uniformly between the two bounds.
  float r0 = innerRadius * innerRadius, r1 = radius * radius;
  // The square root prevents crowding near the centre: with radius 2, no inner radius and a draw
  // of 0.25, r is 1, which encloses a quarter of the area.
  float r = std::sqrt(r0 + (r1 - r0) * zn::Random::value());
  return PositionOnArc(center, r, zn::Random::Range(fromAngle, toAngle));
}

namespace {

// The collider whose object stands nearest to `center` (3-D distance), among `found`.
zn::Transform* Nearest(zn::Vec3 center, const std::vector<zn::Collider2D*>& found) {
  zn::Transform* best = nullptr;
  float bestDistance = 0;
  for (zn::Collider2D* c : found) {
    zn::Transform* t = c->transform();
    float d = zn::Vec3::Distance(t->position(), center);
    // The strict comparison keeps the earlier collider on a tie; an empty list gives null.
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace

zn::Transform* Vector2Extension::GetNearest(zn::Vec2 center, float radius, int layerMask) {
  std::vector<zn::Collider2D*> buffer;
  return GetNearestNonAlloc(center, radius, buffer, layerMask);
}

zn::Transform* Vector2Extension::GetNearestNonAlloc(zn::Vec2 center, float radius,
                                                    std::vector<zn::Collider2D*>& buffer, int layerMask) {
  zn::Physics2D::OverlapCircleNonAlloc(center, radius, buffer, layerMask);
  // Distance in the plane: the objects' z does not count.
  zn::Transform* best = nullptr;
  float bestDistance = 0;
  for (zn::Collider2D* c : buffer) {
    zn::Transform* t = c->transform();
    float d = zn::Vec2::Distance(t->position().xy(), center);
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  return best;
}

zn::Transform* Vector2Extension::RayCast2D(zn::Vec2 origin, zn::Vec2 direction, float distance, int layerMask) {
  if (direction.x == 0 && direction.y == 0) return nullptr;
  zn::RaycastHit2D hit = zn::Physics2D::Raycast(origin, direction, distance, layerMask);
  return hit ? hit.transform() : nullptr;
}

zn::Vec3 Vector3Extension::RotateBy(zn::Vec3 v, float angle, zn::Vec3 axis) {
  return zn::Quat::AngleAxis(angle, axis) * v;
}

zn::Vec3 Vector3Extension::Clamp(zn::Vec3 v, zn::Vec3 min, zn::Vec3 max) {
  return {std::clamp(v.x, min.x, max.x), std::clamp(v.y, min.y, max.y), std::clamp(v.z, min.z, max.z)};
}

zn::Vec3 Vector3Extension::PositionOnArc(zn::Vec3 center, float radius, float angle) {
  return Vector2Extension::ToV3(Vector2Extension::PositionOnArc(ToV2(center), radius, angle), center.z);
}

zn::Vec3 Vector3Extension::RandomPositionOnSphere(zn::Vec3 center, float radius) {
  // Uniform on the surface: z uniform in [-1, 1] and the angle about z uniform (Archimedes).
  float z = zn::Random::Range(-1.0f, 1.0f);
  float a = zn::Random::Range(0.0f, 360.0f) * zn::kDeg2Rad;
  // The sphere's cross-section at z = 0.6 has radius 0.8. The max keeps a negative number out of
  // sqrt.
  float ring = std::sqrt(std::max(0.0f, 1 - z * z));
  return center + zn::Vec3{ring * std::cos(a), ring * std::sin(a), z} * radius;
}

zn::Vec3 Vector3Extension::RandomPositionInSphere(zn::Vec3 center, float radius) {
  // Uniform through the volume: a direction on the surface, the radius by the cube root.
  zn::Vec3 onUnit = RandomPositionOnSphere({}, 1);
  // Half the radius holds one eighth of the volume, so a draw of 0.125 maps to 0.5 times radius.
  return center + onUnit * (radius * std::cbrt(zn::Random::value()));
}

zn::Transform* Vector3Extension::GetNearest(zn::Vec3 center, float radius, int layerMask) {
  std::vector<zn::Collider2D*> buffer;
  return GetNearestNonAlloc(center, radius, buffer, layerMask);
}

zn::Transform* Vector3Extension::GetNearestNonAlloc(zn::Vec3 center, float radius, std::vector<zn::Collider2D*>& buffer,
                                                    int layerMask) {
  // z plays no part in which colliders are found, only in how Nearest ranks them.
  zn::Physics2D::OverlapCircleNonAlloc(ToV2(center), radius, buffer, layerMask);
  return Nearest(center, buffer);
}

zn::Transform* Vector3Extension::RayCast3D(zn::Vec3 origin, zn::Vec3 direction, float distance, int layerMask) {
  float length = direction.Length();
  if (length == 0) return nullptr;
  // The distance shrinks with the projection: direction (3, 0, 4) has length 5 and a plane share
  // of 0.6, so distance 10 becomes 6 in the plane.
  zn::Vec2 flat = ToV2(direction) / length;  // the plane's share of each unit along the ray
  float flatLength = flat.Length();
  // A ray almost parallel to z stays over one point, so that point is tested instead; this also
  // avoids dividing by a length near zero.
  if (flatLength < 1e-6f) {
    zn::Collider2D* c = zn::Physics2D::OverlapPoint(ToV2(origin), layerMask);
    return c ? c->transform() : nullptr;
  }
  return Vector2Extension::RayCast2D(ToV2(origin), flat / flatLength, distance * flatLength, layerMask);
}

// Positions are centres and sizes are full extents. Touching is not overlapping: centres 0 and 2
// with widths 2 meet at 1 and give false.
bool RectTransformExtensions::IsRectTransformOverlap(zn::Vec2 p1, zn::Vec2 s1, zn::Vec2 p2, zn::Vec2 s2) {
  float top1 = p1.y + s1.y / 2, bottom1 = p1.y - s1.y / 2, left1 = p1.x - s1.x / 2, right1 = p1.x + s1.x / 2;
  float top2 = p2.y + s2.y / 2, bottom2 = p2.y - s2.y / 2, left2 = p2.x - s2.x / 2, right2 = p2.x + s2.x / 2;
  return !(top1 <= bottom2 || top2 <= bottom1 || right1 <= left2 || right2 <= left1);
}

// Takes localPosition as the centre, so pivot and scale play no part and both need a common
// parent.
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
  // The position marks the pivot: size 100 by 50 at scale 2, pivot (0.5, 0.5) at the origin, gives
  // corner (-100, -50) and extents 200 by 100. Rotation is not counted.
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
  // Interp needs a neighbour beyond each end, so one is mirrored outward: x values 0, 1, 3 become
  // -1, 0, 1, 3, 5.
  zn::Vec3 first = path[0] + (path[0] - path[1]);
  zn::Vec3 last = path[n - 1] + (path[n - 1] - path[n - 2]);
  // For A, B, C, A the controls become C, A, B, C, A, B, so the curve passes the seam without a
  // corner.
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

// Catmull-Rom spline: each section runs from b to c, while a and d shape the slopes. 5 controls
// make 2 sections, so t = 0.75 falls in section 1 at u = 0.5.
zn::Vec3 LineUtil::Interp(const std::vector<zn::Vec3>& pts, float t) {
  int sections = int(pts.size()) - 3;
  if (sections < 1) return pts.empty() ? zn::Vec3{} : pts[pts.size() / 2];
  // At t = 1 the floor equals sections; the cap keeps the last section with u = 1, which lands on
  // c and stays inside pts.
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
  // Starting at 1 leaves out the first point, while i = n ends on the last: 3 points with smooth 4
  // give 12 samples. A smooth of 0 or less gives an empty list.
  for (int i = 1; i <= n; ++i) out.push_back(Interp(controls, float(i) / float(n)));
  return out;
}

// A quadratic curve from p0 to p2 that p1 only pulls: at t = 0.5 the weights are 0.25, 0.5 and
// 0.25.
zn::Vec3 LineUtil::CalculateCubicBezierPoint(float t, zn::Vec3 p0, zn::Vec3 p1, zn::Vec3 p2) {
  float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<zn::Vec3> LineUtil::GetBeizerList(zn::Vec3 s, zn::Vec3 c, zn::Vec3 e, int segmentNum) {
  std::vector<zn::Vec3> out;
  // The start s is left out and e ends the list: 4 segments give t = 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= segmentNum; ++i) out.push_back(CalculateCubicBezierPoint(float(i) / float(segmentNum), s, c, e));
  return out;
}
