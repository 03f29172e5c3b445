// Float comparison, colour and vector helpers (angles, arcs, random positions, nearest-collider and ray
// cast queries), rectangle overlap tests and line sampling.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"

class FloatExtension {
 public:
  // The smallest positive float as tolerance: an exact comparison in practice.
  static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  static bool Eq(float a, float b) { return std::fabs(a - b) < kEpsilon; }
  static bool Ne(float a, float b) { return !Eq(a, b); }
  static bool Lt(float a, float b) { return a < b && !Eq(a, b); }
  static bool Gt(float a, float b) { return a > b && !Eq(a, b); }
  static bool Le(float a, float b) { return a <= b || Eq(a, b); }
  static bool Ge(float a, float b) { return a >= b || Eq(a, b); }
};

class ColorExtension {
 public:
  static zn::Color NewR(zn::Color c, float v) { c.r = v; return c; }
  static zn::Color NewG(zn::Color c, float v) { c.g = v; return c; }
  static zn::Color NewB(zn::Color c, float v) { c.b = v; return c; }
  static zn::Color NewA(zn::Color c, float v) { c.a = v; return c; }
  static zn::Color Fade(zn::Color c, float a, float t) { c.a = c.a + (a - c.a) * t; return c; }
  static zn::Color Tint(zn::Color from, zn::Color to, float t) { return zn::Color::Lerp(from, to, t); }
  // "0x..." becomes "#...", a missing "#" is added; #RGB, #RRGGBB or #RRGGBBAA. Warns and returns
  // the default when the text is no colour.
  static zn::Color ToColor(const std::string& text, zn::Color defaultVale = zn::Color::White());
};

class Vector2Extension {
 public:
  static zn::Vec2 NewX(zn::Vec2 v, float x) { v.x = x; return v; }
  static zn::Vec2 NewY(zn::Vec2 v, float y) { v.y = y; return v; }
  static zn::Vec2 OffsetX(zn::Vec2 v, float x) { v.x += x; return v; }
  static zn::Vec2 OffsetY(zn::Vec2 v, float y) { v.y += y; return v; }
  static zn::Vec2 ScaleX(zn::Vec2 v, float x) { v.x *= x; return v; }
  static zn::Vec2 ScaleY(zn::Vec2 v, float y) { v.y *= y; return v; }
  static zn::Vec3 ToV3(zn::Vec2 v, float z = 0) { return {v.x, v.y, z}; }
  static zn::Vec3 XZV3(zn::Vec2 v) { return {v.x, 0, v.y}; }
  static zn::Vec3 YZV3(zn::Vec2 v) { return {0, v.x, v.y}; }
  static bool IsUniformScale(zn::Vec2 v) { return v.x == v.y; }
  // Direction of v in degrees, counter-clockwise from +x, in (-180, 180]; 0 for the zero vector.
  static float Angle(zn::Vec2 v);
  // Direction from `from` towards `to` in degrees (Angle(to - from)).
  static float AngleTo(zn::Vec2 from, zn::Vec2 to) { return Angle(to - from); }
  // Rotated by `angle` degrees, keeping its length.
  static zn::Vec2 RotateBy(zn::Vec2 v, float angle);
  static zn::Vec2 Clamp(zn::Vec2 v, zn::Vec2 min, zn::Vec2 max);
  static zn::Vec2 Clamp(zn::Vec2 v, const zn::Rect& rect) { return Clamp(v, rect.min(), rect.max()); }
  // The point at `angle` degrees on the circle of `radius` about `center`.
  static zn::Vec2 PositionOnArc(zn::Vec2 center, float radius, float angle);
  // A point on the arc from `fromAngle` to `toAngle` degrees, at a uniformly drawn angle.
  static zn::Vec2 RandomPositionOnArc(zn::Vec2 center, float radius, float fromAngle, float toAngle);
  // A point uniformly spread over the area of the sector (between innerRadius and radius).
  static zn::Vec2 RandomPositionInSector(zn::Vec2 center, float radius, float fromAngle, float toAngle,
                                         float innerRadius = 0);
  // The transform of the collider on `layerMask` within `radius` of `center` whose object stands nearest
  // to it (world units); null when there is none.
  static zn::Transform* GetNearest(zn::Vec2 center, float radius, int layerMask = zn::LayerMask::DefaultRaycastLayers);
  // The same through the caller's buffer, so a per-frame query keeps no list of its own.
  static zn::Transform* GetNearestNonAlloc(zn::Vec2 center, float radius, std::vector<zn::Collider2D*>& buffer,
                                           int layerMask = zn::LayerMask::DefaultRaycastLayers);
  // The first collider a 2-D ray hits (one it starts inside first): its transform, or null.
  static zn::Transform* RayCast2D(zn::Vec2 origin, zn::Vec2 direction, float distance = zn::Physics2D::kInfinity,
                                  int layerMask = zn::LayerMask::DefaultRaycastLayers);
  // The same, giving component T of the hit object (null when it has none).
  template <class T>
  static T* RayCast2D(zn::Vec2 origin, zn::Vec2 direction, float distance = zn::Physics2D::kInfinity, int layerMask = zn::LayerMask::DefaultRaycastLayers) {
    return ComponentOf<T>(RayCast2D(origin, direction, distance, layerMask));
  }

 private:
  template <class T>
  static T* ComponentOf(zn::Transform* t);
};

class Vector3Extension {
 public:
  static zn::Vec3 NewX(zn::Vec3 v, float x) { v.x = x; return v; }
  static zn::Vec3 NewY(zn::Vec3 v, float y) { v.y = y; return v; }
  static zn::Vec3 NewZ(zn::Vec3 v, float z) { v.z = z; return v; }
  static zn::Vec3 NewXY(zn::Vec3 v, float x, float y) { v.x = x; v.y = y; return v; }
  static zn::Vec3 NewXZ(zn::Vec3 v, float x, float z) { v.x = x; v.z = z; return v; }
  static zn::Vec3 NewYZ(zn::Vec3 v, float y, float z) { v.y = y; v.z = z; return v; }
  static zn::Vec3 OffsetX(zn::Vec3 v, float x) { v.x += x; return v; }
  static zn::Vec3 OffsetY(zn::Vec3 v, float y) { v.y += y; return v; }
  static zn::Vec3 OffsetZ(zn::Vec3 v, float z) { v.z += z; return v; }
  static zn::Vec3 ScaleX(zn::Vec3 v, float x) { v.x *= x; return v; }
  static zn::Vec3 ScaleY(zn::Vec3 v, float y) { v.y *= y; return v; }
  static zn::Vec3 ScaleZ(zn::Vec3 v, float z) { v.z *= z; return v; }
  static zn::Vec2 ToV2(zn::Vec3 v) { return {v.x, v.y}; }
  static zn::Vec2 ToV2XZ(zn::Vec3 v) { return {v.x, v.z}; }
  static zn::Vec2 XZV2(zn::Vec3 v) { return ToV2XZ(v); }
  static zn::Vec2 ToV2YZ(zn::Vec3 v) { return {v.y, v.z}; }
  static zn::Vec2 YZV2(zn::Vec3 v) { return ToV2YZ(v); }
  static bool IsUniformScale(zn::Vec3 v) { return v.x == v.y && v.y == v.z; }
  // Direction in the x-y plane / the x-z plane in degrees (counter-clockwise from +x, in (-180, 180]).
  static float Angle(zn::Vec3 v) { return Vector2Extension::Angle(ToV2(v)); }
  static float AngleOnXZ(zn::Vec3 v) { return Vector2Extension::Angle(ToV2XZ(v)); }
  static float AngleTo(zn::Vec3 from, zn::Vec3 to) { return Angle(to - from); }
  static zn::Vec3 RotateBy(zn::Vec3 v, float angle, zn::Vec3 axis = {0, 0, 1});
  static zn::Vec3 Clamp(zn::Vec3 v, zn::Vec3 min, zn::Vec3 max);
  // On the circle in the x-y plane through `center` (its z kept).
  static zn::Vec3 PositionOnArc(zn::Vec3 center, float radius, float angle);
  // A point uniformly spread over the sphere's surface / through its volume.
  static zn::Vec3 RandomPositionOnSphere(zn::Vec3 center, float radius);
  static zn::Vec3 RandomPositionInSphere(zn::Vec3 center, float radius);
  // Nearest collider by 3-D distance to the objects; colliders are 2-D shapes standing along z.
  static zn::Transform* GetNearest(zn::Vec3 center, float radius, int layerMask = zn::LayerMask::DefaultRaycastLayers);
  static zn::Transform* GetNearestNonAlloc(zn::Vec3 center, float radius, std::vector<zn::Collider2D*>& buffer,
                                           int layerMask = zn::LayerMask::DefaultRaycastLayers);
  // A 3-D ray against the 2-D colliders standing along z: it hits what its path over the x-y plane
  // hits (a ray along z hits what covers its origin); `distance` is measured along the 3-D ray.
  static zn::Transform* RayCast3D(zn::Vec3 origin, zn::Vec3 direction, float distance = zn::Physics2D::kInfinity,
                                  int layerMask = zn::LayerMask::DefaultRaycastLayers);
  template <class T>
  static T* RayCast3D(zn::Vec3 origin, zn::Vec3 direction, float distance = zn::Physics2D::kInfinity,
                      int layerMask = zn::LayerMask::DefaultRaycastLayers) {
    zn::Transform* t = RayCast3D(origin, direction, distance, layerMask);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
  }
};

template <class T>
T* Vector2Extension::ComponentOf(zn::Transform* t) {
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

class RectTransformExtensions {
 public:
  static float ScreenWidth() { return 750; }
  // Layout height at width 750 for a screen of the given pixel size.
  static float ScreenHeight(float screenWidthPx, float screenHeightPx) { return screenHeightPx / screenWidthPx * 750; }
  // Boxes centred on the elements' local positions with their sizes; touching is not overlapping.
  static bool IsRectTransformOverlap(const zn::RectTransform* rect1, const zn::RectTransform* rect2);
  static bool IsRectTransformOverlap(zn::Vec2 rect1RefPos, zn::Vec2 rect1Size, zn::Vec2 rect2RefPos,
                                     zn::Vec2 rect2Size);
  // The element's rectangle in world units, the pivot at its world position.
  static zn::Rect WorldRect(const zn::RectTransform* rectTransform);
  static bool Overlaps(const zn::RectTransform* a, const zn::RectTransform* b);
};

class LineUtil {
 public:
  static std::vector<zn::Vec3> PathControlPointGenerator(const std::vector<zn::Vec3>& path);
  static zn::Vec3 Interp(const std::vector<zn::Vec3>& pts, float t);
  static std::vector<zn::Vec3> GetSmoothPoints(const std::vector<zn::Vec3>& points, int smooth);
  static zn::Vec3 CalculateCubicBezierPoint(float t, zn::Vec3 p0, zn::Vec3 p1, zn::Vec3 p2);
  static std::vector<zn::Vec3> GetBeizerList(zn::Vec3 startPoint, zn::Vec3 controlPoint, zn::Vec3 endPoint,
                                            int segmentNum);
};
