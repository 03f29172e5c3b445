// Anchor and pivot presets for layout rectangles. An empty rectangle is ignored.
#pragma once

#include "engine/core/Math.h"

namespace zn {
class RectTransform;
}

class LayoutUtil {
 public:
  // Four rows of four: the value divided by 4 is the vertical choice and the remainder the
  // horizontal one. Inserting or reordering entries breaks that decoding.
  enum class LayoutAnchorType {
    TopLeft, TopCenter, TopRight, TopStretch,
    MiddleLeft, MiddleCenter, MiddleRight, MiddleStretch,
    BottomLeft, BottomCenter, BottomRight, BottomStretch,
    StretchLeft, StretchCenter, StretchRight, Stretch,
  };
  // Grouped by horizontal position, three to a group, unlike the anchors, which are grouped by
  // vertical position.
  enum class LayoutPivotType { LeftTop, LeftCenter, LeftBottom, CenterTop, Center, CenterBottom, RightTop, RightCenter, RightBottom };

  static void ChangeAnchors(zn::RectTransform* rt, LayoutAnchorType type);
  static void ChangeAnchors(zn::RectTransform* rt, zn::Vec2 min, zn::Vec2 max);
  static void ChangePivot(zn::RectTransform* rt, LayoutPivotType type);
  static void ChangePivot(zn::RectTransform* rt, zn::Vec2 pivot);
  // A stretched axis gets a centred pivot, as does a value outside the enum.
  static LayoutPivotType GetAdjustPivotFromAnchor(LayoutAnchorType type);
  // Derives the pivot from the anchor preset.
  static void ChangeAnchorAndPivot(zn::RectTransform* rt, LayoutAnchorType layoutAnchorType);
  static void ChangeAnchorAndPivot(zn::RectTransform* rt, LayoutAnchorType layoutAnchorType, LayoutPivotType layoutPivotType);

  // The preset values.
  static void AnchorsOf(LayoutAnchorType type, zn::Vec2& min, zn::Vec2& max);
  // Values outside the enum give the centre, (0.5, 0.5).
  static zn::Vec2 PivotOf(LayoutPivotType type);
};
