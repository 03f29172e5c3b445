// The main camera: orthographic, 7.5 world units wide, origin at the screen centre, y up.
// Layout units: the screen is 750 wide and 750 * height / width high (100 layout units per world unit).
// Screen pixels have their origin at the bottom-left of the drawable, y up. The game keeps the whole
// window while it is 3:4 or narrower (phones); a wider window gets a centred 3:4 viewport with bars left
// and right, and "the screen" (layout, world) is then that viewport.
#pragma once

#include "engine/core/Math.h"

namespace zn {

class RectTransform;

class Camera {
 public:
  static Camera* main();

  // The drawable size in pixels and the game viewport inside it (letterboxed when the window is wider
  // than the game's portrait aspect allows).
  void SetScreen(int pixelWidth, int pixelHeight);
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  Rect viewport() const { return viewport_; }
  // Size of the screen in layout units (750 × h).
  Vec2 layoutSize() const { return layoutSize_; }
  float orthographicHalfWidth() const { return 3.75f; }

  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec2 ScreenToLayout(Vec2 screen) const;   // layout units, origin at the centre
  Vec2 LayoutToScreen(Vec2 layout) const;
  // Projects a screen point onto a rectangle's plane: world point / point in its local space.
  bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3& world) const;
  bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2& local) const;
  bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen) const;
  // The same projection with a precomputed world-to-local matrix (the event system's hit test).
  bool ScreenPointToLocalPoint(const Mat4& worldToLocal, Vec2 screen, Vec2& local) const;
  float pixelsPerWorldUnit() const { return viewport_.width / (2 * orthographicHalfWidth()); }

 private:
  int pixelWidth_ = 450, pixelHeight_ = 800;
  Rect viewport_{0, 0, 450, 800};
  Vec2 layoutSize_{750, 1333.333f};
};

}  // namespace zn
