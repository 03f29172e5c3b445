// Small value types for 2-D/3-D work: vectors, quaternions, colours, rectangles, affine matrices.
// Conventions: y up, angles in degrees at the API, Euler composition z, then x, then y.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zn {

// Supplies the arithmetic for positions, directions, rotations, colours, areas and transforms as
// plain value types, whose operators build new values except for the compound assignments.
// Equality on vectors, quaternions and colours is tolerant rather than bitwise, so it is not
// transitive and such values make poor exact keys. A default-constructed value is neutral: zero
// vectors, the identity rotation and matrix, opaque white. The scalar helpers at the end wrap
// angles, blend and step plain floats.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// Approximate vector equality threshold, as levels compare positions with ==.
constexpr float kVectorEpsilon = 1e-5f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float SqrLength() const { return x * x + y * y; }
  // A length of 1e-12 or less gives the zero vector instead of a division by almost nothing, so
  // callers must be ready for a result that is not of unit length.
  Vec2 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec2{}; }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // Clamping t keeps the result between a and b; LerpUnclamped lets t run past either end, so t =
  // 1.5 lands half the distance beyond b.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
  static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Unsigned angle in degrees.
  static float Angle(Vec2 a, Vec2 b);
  static float SignedAngle(Vec2 a, Vec2 b);
  // Compares squared distance with squared epsilon, which avoids the square root. For example, (0,
  // 0) equals (0.000005, 0), as 2.5e-11 is below 1e-10, while a gap of 0.00002 gives 4e-10 and
  // counts as different.
  bool operator==(Vec2 o) const { return (*this - o).SqrLength() < kVectorEpsilon * kVectorEpsilon; }
  bool operator!=(Vec2 o) const { return !(*this == o); }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is wanted and lands at z = 0. The way back is
  // explicit because it drops z.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr explicit operator Vec2() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  // Index 0 is x, 1 is y and whatever else is z; an index out of range is not detected, so callers
  // must keep to 0..2.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const { float l = Length(); return l > 1e-12f ? *this / l : Vec3{}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: Cross((1,0,0), (0,1,0)) gives (0,0,1), and swapping the operands flips the
  // sign. Parallel vectors give zero.
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
  static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  // Spherical interpolation of position vectors (direction and length both interpolated).
  static Vec3 Slerp(Vec3 a, Vec3 b, float t);
  static float Angle(Vec3 a, Vec3 b);
  static Vec3 MoveTowards(Vec3 a, Vec3 b, float maxDelta);
  static constexpr Vec3 One() { return {1, 1, 1}; }
  bool operator==(Vec3 o) const { return (*this - o).SqrLength() < kVectorEpsilon * kVectorEpsilon; }
  bool operator!=(Vec3 o) const { return !(*this == o); }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Quat {
  // w = 1 with a zero vector part is the identity, so a default Quat leaves things unrotated.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  // Rotation by Euler angles in degrees, applied z first, then x, then y.
  static Quat Euler(float ex, float ey, float ez);
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat FromTo(Vec3 from, Vec3 to);
  static Quat Slerp(Quat a, Quat b, float t);
  // Negating the vector part is the inverse only for a quaternion of unit length; normalise first
  // if the input may have drifted.
  static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Angle(Quat a, Quat b);
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  Quat Normalized() const;
  // Hamilton product, which does not commute: x-unit times y-unit gives +z, the reverse order
  // gives -z. Swapping operands therefore changes the combined rotation.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  // q and -q describe the same rotation, hence the absolute value. Both sides must be of unit
  // length, as the dot product is then the cosine of half the angle between them; the threshold
  // accepts rotations up to roughly 0.16 degrees apart.
  bool operator==(Quat o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }
  bool operator!=(Quat o) const { return !(*this == o); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
  // Blends the four channels separately, alpha included, without premultiplying the colour by it.
  static Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // Dividing by 255 maps the byte range exactly onto 0..1: 255 becomes 1 and 51 becomes 0.2.
  static constexpr Color FromRGBA8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The tolerance is far below one 8-bit step (1/255, about 0.0039), so neighbouring byte colours
  // still compare as different.
  bool operator==(const Color& o) const {
    return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f && std::fabs(b - o.b) < 1e-4f &&
           std::fabs(a - o.a) < 1e-4f;
  }
  bool operator!=(const Color& o) const { return !(*this == o); }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  // A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // Strict comparisons, unlike Contains: rectangles that merely touch do not overlap. With x
  // ranges 0..10 and 10..15 the test 10 < 10 fails.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
};

// Column-major affine 4x4 matrix (m[col][row]).
struct Mat4 {
  // The first index is the column, so m[3][0..2] holds the translation, and the last element of
  // each column forms the constant row 0, 0, 0, 1 of an affine matrix.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Mat4 Identity() { return {}; }
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  static Mat4 Translate(Vec3 t);
  Mat4 operator*(const Mat4& o) const;
  // Adds the translation column and ignores the bottom row; there is no divide by w, so projection
  // matrices do not work here.
  Vec3 MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }
  // Leaves the translation out, as suits directions and offsets. Scale still applies, so a unit
  // vector may come back with another length.
  Vec3 MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
  }
  // Columns 0 to 2 are the images of the x, y and z axes, and column 3 is the translation; c must
  // be in 0..3.
  Vec3 GetColumn3(int c) const { return {m[c][0], m[c][1], m[c][2]}; }
  // Inverse of an affine matrix; returns identity if singular.
  Mat4 InverseAffine() const;
};

// floor rounds towards minus infinity, so negative input wraps upwards: Repeat(-30, 360) is -30 +
// 360 = 330. The clamp catches rounding that would leave the range, and it needs a length that is
// not negative.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Angle wrapped to [0, 360).
inline float WrapAngle360(float a) {
  // fmod keeps the sign of its input: -390 gives -30, which the next step lifts to 330.
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative remainder such as -0.000001 plus 360 rounds to exactly 360 in float; this
  // brings it back to 0 so the upper bound stays exclusive.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
// Shortest signed difference b - a in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // From 350 to 10 the raw difference -340 wraps to 20. From 10 to 350 it is 340, which the next
  // step turns into -20. Exactly 180 stays positive.
  float d = Repeat(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works when a is greater than b: from 10 to 0, v = 2.5 gives -7.5 / -10 = 0.75. Equal ends
// give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? std::clamp((v - a) / (b - a), 0.f, 1.f) : 0.f; }
// Lands exactly on b once it is within d, so it does not overshoot: 9 towards 10 by 3 gives 10. A
// negative d moves away from b.
inline float MoveTowards(float a, float b, float d) { return std::fabs(b - a) <= d ? b : a + (b > a ? d : -d); }

}  // namespace zn
