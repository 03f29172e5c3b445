// Groups that place (and optionally size) their active children: in a column, a row or a grid.
// They report their own preferred size, so a ContentSizeFitter can size a panel to its contents.
#pragma once

#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Layout.h"

namespace zn {

// Whole-unit insets for the four sides. The two sums are the space both edges of an axis take
// together: left 10 and right 6 give horizontal() 16.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  void Fields(FieldVisitor& v);
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  ZN_COMPONENT(LayoutGroup, Component)
 public:
  void Fields(FieldVisitor& v) override;
  // No update bits are requested, so the group does no work per frame.
  uint8_t UpdateMask() const override { return 0; }
  void OnEnable() override;
  void OnDisable() override;

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // These six getters only hand back cached totals, index 0 for the horizontal axis and 1 for the
  // vertical. Nothing is computed on read, so a value is as fresh as the last write to the arrays.
  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }
  void SetDirty();

 protected:
  void CollectChildren();
  float StartOffset(int axis, float requiredWithoutPadding) const;
  float Alignment(int axis) const;
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  std::vector<RectTransform*> children_;
  // The empty braces zero all three arrays, so a group that has not been calculated yet reports 0
  // for each size.
  float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

// A column (VerticalLayoutGroup) or a row (HorizontalLayoutGroup).
class LinearLayoutGroup : public LayoutGroup {
  ZN_COMPONENT(LinearLayoutGroup, LayoutGroup)
 public:
  void Fields(FieldVisitor& v) override;
  float spacing = 0;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  // One routine serves both axes, told apart by the index: 0 is horizontal, 1 is vertical. It
  // therefore has to handle the axis the children are stacked on as well as the one across it, and
  // `vertical_` tells which is which.
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

 protected:
  // False means a row, so HorizontalLayoutGroup needs no constructor; VerticalLayoutGroup sets it
  // to true in its own.
  bool vertical_ = false;

 private:
  // The results come back through the three references, for the one axis asked for.
  void ChildSizes(RectTransform* child, int axis, float& mn, float& pref, float& flex) const;
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ZN_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup)
};

class VerticalLayoutGroup : public LinearLayoutGroup {
  ZN_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup)
 public:
  VerticalLayoutGroup() { vertical_ = true; }
};

// Fixed-size cells filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
  ZN_COMPONENT(GridLayoutGroup, LayoutGroup)
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  void Fields(FieldVisitor& v) override;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  // Flexible is the default, so a new grid starts with neither its columns nor its rows fixed.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  // Both passes go through SetCells with the axis index, 0 or 1, the same convention as the linear
  // groups.
  void SetLayoutHorizontal() override { SetCells(0); }
  void SetLayoutVertical() override { SetCells(1); }
  int columns() const;

 private:
  void SetCells(int axis);
};

// Sizes its own rectangle to its content (the layout elements on the same object).
class ContentSizeFitter : public Component, public ILayoutController {
  ZN_COMPONENT(ContentSizeFitter, Component)
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void OnEnable() override;
  void OnDisable() override;

  // Both axes start unconstrained, so a fit mode has to be chosen for each axis separately.
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void SetDirty();

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  // Reports that this controller drives its own rectangle; LayoutGroup does not override this,
  // since it places children.
  bool controlsSelf() const override { return true; }

 private:
  void Fit(int axis);
};

}  // namespace zn
