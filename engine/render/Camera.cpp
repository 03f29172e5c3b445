/*
 * Maps points between screen pixels, layout units and world units, and projects them onto
 * interface rectangles. SetScreen fixes the viewport and layout size, and the conversions work
 * from that viewport, so it must run again whenever the drawable changes size. The rectangle tests
 * build on one ray-to-plane projection in the rectangle's local space.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace zn {

namespace {
constexpr float kMaxAspect = 3.0f / 4.0f;  // widest width / height the game fills
constexpr float kLayoutWidth = 750.0f;
}  // namespace

Camera* Camera::main() {
  static Camera camera;
  return &camera;
}

void Camera::SetScreen(int w, int h) {
  pixelWidth_ = std::max(1, w);
  pixelHeight_ = std::max(1, h);
  float fw = float(pixelWidth_), fh = float(pixelHeight_);
  // A 1600 x 900 window is too wide: the viewport becomes 675 x 900 at x = 462, and the layout
  // size 750 x 1000.
  if (fw / fh > kMaxAspect) {
    float vw = std::round(fh * kMaxAspect);
    viewport_ = {std::floor((fw - vw) / 2), 0, vw, fh};
  } else {
    viewport_ = {0, 0, fw, fh};
  }
  layoutSize_ = {kLayoutWidth, kLayoutWidth * viewport_.height / viewport_.width};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
  Vec2 c = viewport_.center();
  float ppu = pixelsPerWorldUnit();
  return {(s.x - c.x) / ppu, (s.y - c.y) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
  Vec2 c = viewport_.center();
  float ppu = pixelsPerWorldUnit();
  return {c.x + w.x * ppu, c.y + w.y * ppu};
}

Vec2 Camera::ScreenToLayout(Vec2 s) const {
  Vec2 c = viewport_.center();
  float k = kLayoutWidth / viewport_.width;
  return {(s.x - c.x) * k, (s.y - c.y) * k};
}

Vec2 Camera::LayoutToScreen(Vec2 l) const {
  Vec2 c = viewport_.center();
  float k = viewport_.width / kLayoutWidth;
  return {c.x + l.x * k, c.y + l.y * k};
}

bool Camera::ScreenPointToLocalPoint(const Mat4& worldToLocal, Vec2 screen, Vec2& local) const {
  // Orthographic: the ray runs along +z through the world point under the pixel.
  Vec3 w = ScreenToWorldPoint(screen);
  Vec3 o = worldToLocal.MultiplyPoint({w.x, w.y, -1000.0f});
  Vec3 d = worldToLocal.MultiplyVector({0, 0, 1});
  if (std::fabs(d.z) < 1e-6f) return false;  // the plane is edge-on to the camera
  // Solves o.z + d.z * t = 0, the point where the ray meets the local plane z = 0. With a flat
  // canvas scaled by 0.01, o.z is -100000 and d.z is 100, so t is 1000.
  float t = -o.z / d.z;
  local = {o.x + d.x * t, o.y + d.y * t};
  return std::isfinite(local.x) && std::isfinite(local.y);
}

namespace {
// A scale of zero in x or y has no inverse matrix. Mirrored rectangles pass, since the sign is
// ignored.
bool Invertible(const RectTransform* rect) {
  Vec3 s = rect->lossyScale();
  return std::fabs(s.x) > 1e-9f && std::fabs(s.y) > 1e-9f;
}
}  // namespace

bool Camera::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2& local) const {
  if (!rect || !Invertible(rect)) return false;
  return ScreenPointToLocalPoint(rect->worldToLocalMatrix(), screen, local);
}

bool Camera::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3& world) const {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
  world = rect->TransformPoint({local.x, local.y, 0});
  return true;
}

bool Camera::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect->rect().Contains(local);
}

}  // namespace zn
