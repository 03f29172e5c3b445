// Float comparison, colour and vector helpers, rectangle overlap tests and line sampling.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace zn {
class RectTransform;
class Transform;
}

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
  static zn::Vec3 ToV3(zn::Vec2 v, float z = 0) { return {v.x, v.y, z}; }
  static zn::Vec3 XZV3(zn::Vec2 v) { return {v.x, 0, v.y}; }
  // Rotated by `angle` degrees, keeping its length.
  static zn::Vec2 RotateBy(zn::Vec2 v, float angle);
  static zn::Vec2 PositionOnArc(zn::Vec2 center, float radius, float angle);
  static zn::Vec2 Clamp(zn::Vec2 v, zn::Vec2 min, zn::Vec2 max);
};

class Vector3Extension {
 public:
  static zn::Vec3 NewX(zn::Vec3 v, float x) { v.x = x; return v; }
  static zn::Vec3 NewY(zn::Vec3 v, float y) { v.y = y; return v; }
  static zn::Vec3 NewZ(zn::Vec3 v, float z) { v.z = z; return v; }
  static zn::Vec3 NewXY(zn::Vec3 v, float x, float y) { v.x = x; v.y = y; return v; }
  static zn::Vec3 OffsetX(zn::Vec3 v, float x) { v.x += x; return v; }
  static zn::Vec3 OffsetY(zn::Vec3 v, float y) { v.y += y; return v; }
  static zn::Vec3 OffsetZ(zn::Vec3 v, float z) { v.z += z; return v; }
  static zn::Vec3 ScaleX(zn::Vec3 v, float x) { v.x *= x; return v; }
  static zn::Vec3 ScaleY(zn::Vec3 v, float y) { v.y *= y; return v; }
  static zn::Vec2 ToV2(zn::Vec3 v) { return {v.x, v.y}; }
  static zn::Vec2 ToV2XZ(zn::Vec3 v) { return {v.x, v.z}; }
  static bool IsUniformScale(zn::Vec3 v) { return v.x == v.y && v.y == v.z; }
  static zn::Vec3 RotateBy(zn::Vec3 v, float angle, zn::Vec3 axis = {0, 0, 1});
};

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
