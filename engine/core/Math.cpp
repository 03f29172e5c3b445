/*
 * Implements the vector, quaternion and matrix operations that are too long for inline code.
 * Angles are in degrees at the interface and radians inside. Rotations are built by AngleAxis and
 * combined by multiplication, with the right-hand factor applied first. Nearly zero lengths,
 * parallel directions and singular matrices are caught before a division could produce infinities
 * or NaN.
 */
#include "engine/core/Math.h"

namespace zn {

float Vec2::Angle(Vec2 a, Vec2 b) {
  float d = std::sqrt(a.SqrLength() * b.SqrLength());
  if (d < 1e-15f) return 0.f;
  // Rounding can push the quotient slightly past 1, for which acos would return NaN.
  return std::acos(std::clamp(Dot(a, b) / d, -1.f, 1.f)) * kRad2Deg;
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
  // The z part of the cross product gives the turning sense: from (1,0) to (0,1) it is 1, so the
  // result is +90, and the reverse gives -90.
  float s = a.x * b.y - a.y * b.x;
  return Angle(a, b) * (s < 0 ? -1.f : 1.f);
}

float Vec3::Angle(Vec3 a, Vec3 b) {
  float d = std::sqrt(a.SqrLength() * b.SqrLength());
  if (d < 1e-15f) return 0.f;
  return std::acos(std::clamp(Dot(a, b) / d, -1.f, 1.f)) * kRad2Deg;
}

// Turns the direction at an even rate while the length changes linearly. From (1,0,0) to (0,3,0)
// at t 0.5 the length is 2 and the direction 45 degrees, about (1.41, 1.41, 0).
Vec3 Vec3::Slerp(Vec3 a, Vec3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float la = a.Length(), lb = b.Length();
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vec3 na = a / la, nb = b / lb;
  float dot = std::clamp(Dot(na, nb), -1.f, 1.f);
  float theta = std::acos(dot);
  float len = la + (lb - la) * t;
  // For almost equal directions sin(theta) nears zero and the weights below would divide by it; a
  // straight blend is accurate enough.
  if (theta < 1e-4f) return LerpUnclamped(na, nb, t).Normalized() * len;
  Vec3 dir;
  if (kPi - theta < 1e-4f) {
    // Opposite directions: rotate about any perpendicular axis.
    Vec3 axis = Cross(na, Vec3{0, 0, 1});
    if (axis.SqrLength() < 1e-8f) axis = Cross(na, Vec3{0, 1, 0});
    dir = Quat::AngleAxis(theta * t * kRad2Deg, axis.Normalized()) * na;
  } else {
    float s = std::sin(theta);
    dir = na * (std::sin((1 - t) * theta) / s) + nb * (std::sin(t * theta) / s);
  }
  return dir * len;
}

Vec3 Vec3::MoveTowards(Vec3 a, Vec3 b, float maxDelta) {
  Vec3 d = b - a;
  float l = d.Length();
  // Returning b itself makes the movement end exactly on the target without overshooting.
  if (l <= maxDelta || l < 1e-9f) return b;
  return a + d / l * maxDelta;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  // A quaternion stores half the rotation angle: 90 degrees about z gives z and w of about 0.707.
  float h = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float ex, float ey, float ez) {
  // z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(ey, {0, 1, 0}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ez, {0, 0, 1});
}

Quat Quat::FromTo(Vec3 from, Vec3 to) {
  Vec3 a = from.Normalized(), b = to.Normalized();
  float d = Vec3::Dot(a, b);
  if (d > 1 - 1e-6f) return {};
  // For opposite directions the cross product vanishes and 1 + d is zero, so a half turn about
  // some perpendicular axis is used instead.
  if (d < -1 + 1e-6f) {
    Vec3 axis = Vec3::Cross({1, 0, 0}, a);
    if (axis.SqrLength() < 1e-6f) axis = Vec3::Cross({0, 1, 0}, a);
    return AngleAxis(180, axis);
  }
  Vec3 c = Vec3::Cross(a, b);
  // With c as long as sin(angle) and w as 1 + cos(angle), their ratio is tan(angle / 2), so
  // normalising gives the half-angle form without trigonometry. For a right angle about z, (0, 0,
  // 1, 1) becomes (0, 0, 0.707, 0.707).
  return Quat{c.x, c.y, c.z, 1 + d}.Normalized();
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-12f) return {};
  return {x / l, y / l, z / l, w / l};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float d = Dot(a, b);
  // q and -q are the same rotation; negating one makes the blend take the shorter way round.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  if (d > 0.9995f) {
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(std::clamp(d, -1.f, 1.f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quat::Angle(Quat a, Quat b) {
  // The absolute value treats q and -q as equal, so the result lies between 0 and 180.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  // Also keeps the division below from dividing by zero. With 90 degrees to go and a limit of 30,
  // t is one third.
  if (angle == 0.0f) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

// Equals q * v * conjugate(q) with fewer multiplications, and holds only for a unit quaternion.
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

Vec3 Quat::EulerAngles() const {
  Quat q = Normalized();
  // Rotation matrix entries needed for the z-x-y decomposition.
  float r12 = 2 * (q.y * q.z - q.w * q.x);
  float r10 = 2 * (q.x * q.y + q.w * q.z);
  float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float r02 = 2 * (q.x * q.z + q.w * q.y);
  float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float ex, ey, ez;
  float sx = std::clamp(-r12, -1.f, 1.f);
  ex = std::asin(sx);
  // Near 90 degrees of x, the y and z turns share an axis and only their combination is
  // determined; the other branch sets z to 0 and gives y the whole turn.
  if (std::fabs(sx) < 0.99999f) {
    ez = std::atan2(r10, r11);
    ey = std::atan2(r02, r22);
  } else {
    float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float r20 = 2 * (q.x * q.z - q.w * q.y);
    ez = 0;
    ey = std::atan2(-r20, r00);
  }
  auto wrap = [](float r) {
    float d = WrapAngle360(r * kRad2Deg);
    // Snap tiny negatives that round to 360 back to 0.
    return d >= 359.9999f ? 0.0f : d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

// Stored as m[column][row]. Each rotation column is multiplied by one scale factor, so a point is
// scaled first, then rotated, then moved.
Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Mat4 o;
  float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
  float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
  float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
  o.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
  o.m[0][1] = (2 * (xy + wz)) * s.x;
  o.m[0][2] = (2 * (xz - wy)) * s.x;
  o.m[1][0] = (2 * (xy - wz)) * s.y;
  o.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
  o.m[1][2] = (2 * (yz + wx)) * s.y;
  o.m[2][0] = (2 * (xz + wy)) * s.z;
  o.m[2][1] = (2 * (yz - wx)) * s.z;
  o.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
  o.m[3][0] = t.x;
  o.m[3][1] = t.y;
  o.m[3][2] = t.z;
  return o;
}

Mat4 Mat4::Translate(Vec3 t) {
  Mat4 o;
  o.m[3][0] = t.x;
  o.m[3][1] = t.y;
  o.m[3][2] = t.z;
  return o;
}

// The product applies b first, then this matrix.
Mat4 Mat4::operator*(const Mat4& b) const {
  Mat4 o;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[k][r] * b.m[c][k];
      o.m[c][r] = s;
    }
  return o;
}

Mat4 Mat4::InverseAffine() const {
  // Invert the 3x3 part, then the translation.
  float a = m[0][0], b = m[1][0], c = m[2][0];
  float d = m[0][1], e = m[1][1], f = m[2][1];
  float g = m[0][2], h = m[1][2], i = m[2][2];
  float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  float det = a * A + b * B + c * C;
  // A flattened axis has no inverse. The determinant multiplies three scales, so a uniform scale
  // reaches this limit at about 2e-7.
  if (std::fabs(det) < 1e-20f) return Identity();
  float inv = 1.0f / det;
  Mat4 o;
  o.m[0][0] = A * inv;
  o.m[1][0] = -(b * i - c * h) * inv;
  o.m[2][0] = (b * f - c * e) * inv;
  o.m[0][1] = B * inv;
  o.m[1][1] = (a * i - c * g) * inv;
  o.m[2][1] = -(a * f - c * d) * inv;
  o.m[0][2] = C * inv;
  o.m[1][2] = -(a * h - b * g) * inv;
  o.m[2][2] = (a * e - b * d) * inv;
  Vec3 t{m[3][0], m[3][1], m[3][2]};
  // Undoing p' = M p + t gives M⁻¹ p' - M⁻¹ t, hence the inverted 3x3 part is applied to t and the
  // result negated.
  Vec3 it = o.MultiplyVector(t);
  o.m[3][0] = -it.x;
  o.m[3][1] = -it.y;
  o.m[3][2] = -it.z;
  return o;
}

}  // namespace zn
