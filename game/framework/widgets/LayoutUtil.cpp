/*
 * Converts preset enums into anchor and pivot numbers and applies them to a rectangle. The presets
 * are decoded by arithmetic on their enum values, so the enum order and the tables here must
 * change together.
 */
#include "game/framework/widgets/LayoutUtil.h"

#include "engine/core/Transform.h"

// BottomStretch is 11, so row 2 and column 3, giving min (0, 0) and max (1, 0): full width along
// the bottom edge.
void LayoutUtil::AnchorsOf(LayoutAnchorType type, zn::Vec2& min, zn::Vec2& max) {
  int t = static_cast<int>(type);
  int row = t / 4, col = t % 4;  // row: Top, Middle, Bottom, Stretch; col: Left, Center, Right, Stretch
  static const float kV[4][2] = {{1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 1}};
  static const float kH[4][2] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}};
  // Values outside the enum fall back to MiddleCenter, which also keeps the table indexes in
  // range.
  if (t < 0 || t > 15) row = 1, col = 1;
  min = {kH[col][0], kV[row][0]};
  max = {kH[col][1], kV[row][1]};
}

zn::Vec2 LayoutUtil::PivotOf(LayoutPivotType type) {
  int t = static_cast<int>(type);
  if (t < 0 || t > 8) return {0.5f, 0.5f};
  static const float kX[3] = {0, 0.5f, 1};
  static const float kY[3] = {1, 0.5f, 0};  // Top, Center, Bottom
  // Pivots count down each column first: RightTop is 6, so x index 2 and y index 0 give (1, 1).
  return {kX[t / 3], kY[t % 3]};
}

void LayoutUtil::ChangeAnchors(zn::RectTransform* rt, LayoutAnchorType type) {
  if (!rt) return;
  zn::Vec2 min, max;
  AnchorsOf(type, min, max);
  rt->SetAnchors(min, max);
}

void LayoutUtil::ChangeAnchors(zn::RectTransform* rt, zn::Vec2 min, zn::Vec2 max) {
  if (rt) rt->SetAnchors(min, max);
}

void LayoutUtil::ChangePivot(zn::RectTransform* rt, LayoutPivotType type) {
  if (rt) rt->pivot = PivotOf(type);
}

void LayoutUtil::ChangePivot(zn::RectTransform* rt, zn::Vec2 pivot) {
  if (rt) rt->pivot = pivot;
}

// TopRight is 2, so x is 2 and y is 0, giving 6, RightTop. BottomStretch gives x 1 and y 2, so 5,
// CenterBottom.
LayoutUtil::LayoutPivotType LayoutUtil::GetAdjustPivotFromAnchor(LayoutAnchorType type) {
  int t = static_cast<int>(type);
  if (t < 0 || t > 15) return LayoutPivotType::Center;
  int row = t / 4, col = t % 4;
  int x = col == 3 ? 1 : col;                         // Left 0, Center 1, Right 2; Stretch -> Center
  int y = row == 0 ? 0 : row == 2 ? 2 : 1;            // Top 0, Bottom 2; Middle and Stretch -> Center
  return static_cast<LayoutPivotType>(x * 3 + y);
}

void LayoutUtil::ChangeAnchorAndPivot(zn::RectTransform* rt, LayoutAnchorType layoutAnchorType) {
  ChangeAnchorAndPivot(rt, layoutAnchorType, GetAdjustPivotFromAnchor(layoutAnchorType));
}

void LayoutUtil::ChangeAnchorAndPivot(zn::RectTransform* rt, LayoutAnchorType layoutAnchorType,
                                      LayoutPivotType layoutPivotType) {
  if (!rt) return;
  ChangeAnchors(rt, layoutAnchorType);
  ChangePivot(rt, layoutPivotType);
}
