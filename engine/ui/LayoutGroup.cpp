/*
 * Computes what rows, columns and grids need from their children and then places those children,
 * and resizes an object to fit its own content. The work is split by axis: an input step stores
 * totals per axis, and a later placement step reads them against the rectangle's actual size. The
 * child list is gathered in the horizontal steps and reused in the vertical ones, so horizontal
 * has to run first. Groups and fitters register with LayoutRebuilder while enabled, and it calls
 * the steps in that order.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>

#include "engine/core/Transform.h"

ZN_ENUM_NAMES(zn::GridLayoutGroup::Constraint, "Flexible, FixedColumnCount, FixedRowCount")
ZN_ENUM_NAMES(zn::ContentSizeFitter::FitMode, "Unconstrained, MinSize, PreferredSize")

namespace zn {

ZN_REGISTER(LayoutGroup)
ZN_REGISTER(LinearLayoutGroup)
ZN_REGISTER(HorizontalLayoutGroup)
ZN_REGISTER(VerticalLayoutGroup)
ZN_REGISTER(GridLayoutGroup)
ZN_REGISTER(ContentSizeFitter)

void RectOffset::Fields(FieldVisitor& v) {
  v("left", left);
  v("right", right);
  v("top", top);
  v("bottom", bottom);
}

// ---- LayoutGroup --------------------------------------------------------------------------------

void LayoutGroup::Fields(FieldVisitor& v) {
  v("padding", padding);
  v("childAlignment", childAlignment);
}

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::Unregister(this); }
void LayoutGroup::SetDirty() {
  if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

// Keeps the direct children that are active, have a rectangle and do not opt out of layout; deeper
// descendants are left to their own groups.
void LayoutGroup::CollectChildren() {
  children_.clear();
  GameObject* g = gameObject();
  for (int i = 0; i < g->childCount(); ++i) {
    GameObject* c = g->GetChild(i);
    RectTransform* r = c->rectTransform();
    if (c->activeInHierarchy() && r && !LayoutUtility::IgnoresLayout(r)) children_.push_back(r);
  }
}

// Reads the alignment value as a 3 by 3 grid, row by row: 0 is the left or top edge, 0.5 the
// middle, 1 the right or bottom. Value 5 gives 1 horizontally and 0.5 vertically.
float LayoutGroup::Alignment(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
  float required = requiredWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = AxisOf(rectTransform()->size(), axis);
  float surplus = available - required;
  // With size 200, padding 10 on both sides, content 100 and centre alignment, the surplus is 80
  // and the content starts at 10 + 40 = 50. A negative surplus is shared the same way, so centred
  // content that is too large sticks out on both sides.
  return (axis == 0 ? padding.left : padding.top) + surplus * Alignment(axis);
}

// Children are placed from the parent's top-left corner: x grows right, the offset grows down.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (axis == 0) {
    // With both anchors on one edge, sizeDelta is the size itself and no longer depends on the
    // parent's width.
    child->anchorMin.x = child->anchorMax.x = 0;
    child->sizeDelta.x = size;
    Vec2 p = child->anchoredPosition();
    // The position refers to the pivot: an edge at 20, size 100 and pivot 0.5 give x = 70. The
    // other axis is written back unchanged.
    child->SetAnchoredPosition({pos + size * child->pivot.x, p.y});
  } else {
    child->anchorMin.y = child->anchorMax.y = 1;
    child->sizeDelta.y = size;
    Vec2 p = child->anchoredPosition();
    // The y axis points up and its pivot is measured from the bottom, hence the sign and the 1 -
    // pivot: offset 20, size 40 and pivot 0.25 give -20 - 30 = -50.
    child->SetAnchoredPosition({p.x, -pos - size * (1 - child->pivot.y)});
  }
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, AxisOf(child->size(), axis));
}

// ---- rows and columns ---------------------------------------------------------------------------

void LinearLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v("spacing", spacing);
  v("childControlWidth", childControlWidth);
  v("childControlHeight", childControlHeight);
  v("childForceExpandWidth", childForceExpandWidth);
  v("childForceExpandHeight", childForceExpandHeight);
}

void LinearLayoutGroup::ChildSizes(RectTransform* child, int axis, float& mn, float& pref, float& flex) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  if (!control) {
    // A child whose size is not controlled counts with its current size as both minimum and
    // preferred, so the group never plans to shrink its slot.
    mn = pref = AxisOf(child->size(), axis);
    flex = 0;
  } else {
    mn = LayoutUtility::GetMinSize(child, axis);
    pref = LayoutUtility::GetPreferredSize(child, axis);
    flex = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives even a rigid child one share of the spare room. For an uncontrolled
  // child only the slot grows, not the child.
  if (expand) flex = std::max(flex, 1.0f);
}

void LinearLayoutGroup::CalcAlongAxis(int axis) {
  if (axis == 0) CollectChildren();
  float pad = axis == 0 ? float(padding.horizontal()) : float(padding.vertical());
  bool across = vertical_ != (axis == 1);  // the axis the children stand side by side on is not this one
  float tMin = pad, tPref = pad, tFlex = 0;
  for (RectTransform* c : children_) {
    float mn, pref, flex;
    ChildSizes(c, axis, mn, pref, flex);
    if (across) {
      // Across the stacking direction the largest child decides; along it, below, the sizes add
      // up.
      tMin = std::max(mn + pad, tMin);
      tPref = std::max(pref + pad, tPref);
      tFlex = std::max(flex, tFlex);
    } else {
      tMin += mn + spacing;
      tPref += pref + spacing;
      tFlex += flex;
    }
  }
  if (!across && !children_.empty()) {
    // The loop added a gap after every child, but n children have n - 1 gaps: padding 20, three
    // children of 50 and spacing 10 give 20 + 180 - 10 = 190.
    tMin -= spacing;
    tPref -= spacing;
  }
  tPref = std::max(tMin, tPref);
  totalMin_[axis] = tMin;
  totalPreferred_[axis] = tPref;
  totalFlexible_[axis] = tFlex;
}

// Uses the totals CalcAlongAxis stored for the same axis, so that must have run first with the
// same children.
void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
  if (axis == 0) CollectChildren();
  float size = AxisOf(rectTransform()->size(), axis);
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool across = vertical_ != (axis == 1);
  float pad = axis == 0 ? float(padding.horizontal()) : float(padding.vertical());
  float align = Alignment(axis);
  if (across) {
    float inner = size - pad;
    for (RectTransform* c : children_) {
      float mn, pref, flex;
      ChildSizes(c, axis, mn, pref, flex);
      // With size 200 and padding 20 the inner size is 180: a rigid child with minimum 50 and
      // preferred 120 gets 120, a flexible one gets 180.
      float required = std::clamp(inner, mn, flex > 0 ? size : pref);
      float start = StartOffset(axis, required);
      if (control) SetChildAlongAxis(c, axis, start, required);
      else SetChildAlongAxis(c, axis, start + (required - AxisOf(c->size(), axis)) * align);
    }
    return;
  }
  float pos = axis == 0 ? float(padding.left) : float(padding.top);
  float flexMultiplier = 0;
  float surplus = size - totalPreferred_[axis];
  if (surplus > 0) {
    // With no flexible child the spare room moves the whole block according to the alignment. The
    // totals already contain the padding and StartOffset adds it again, so it is taken off here.
    if (totalFlexible_[axis] == 0) pos = StartOffset(axis, totalPreferred_[axis] - pad);
    else flexMultiplier = surplus / totalFlexible_[axis];
  }
  float lerp = 0;
  // The test also avoids dividing by zero when minimum and preferred totals are equal. Totals of
  // 100 and 300 in a size of 200 give 0.5, so a child with minimum 40 and preferred 120 gets 80.
  // Below the minimum total the factor stays 0 and the children run past the edge.
  if (totalMin_[axis] != totalPreferred_[axis])
    lerp = std::clamp((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]), 0.0f, 1.0f);
  for (RectTransform* c : children_) {
    float mn, pref, flex;
    ChildSizes(c, axis, mn, pref, flex);
    float childSize = mn + (pref - mn) * lerp + flex * flexMultiplier;
    // A controlled child takes the full slot; any other keeps its size and is aligned inside it,
    // so 60 in a slot of 100 moves by 20 when centred.
    if (control) SetChildAlongAxis(c, axis, pos, childSize);
    else SetChildAlongAxis(c, axis, pos + (childSize - AxisOf(c->size(), axis)) * align);
    pos += childSize + spacing;
  }
}

// ---- grid ---------------------------------------------------------------------------------------

void GridLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v("cellSize", cellSize);
  v("spacing", spacing);
  v("constraint", constraint);
  v("constraintCount", constraintCount);
}

int GridLayoutGroup::columns() const {
  // Counts at least one child, so an empty grid still reports one column and the divisions by the
  // column count hold.
  int n = std::max<int>(1, int(children_.size()));
  int k = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: return k;
    // Rounds up: 7 children in 3 rows need 3 columns.
    case Constraint::FixedRowCount: return (n + k - 1) / k;
    case Constraint::Flexible: break;
  }
  float width = rectTransform()->size().x - padding.horizontal();
  // The last column has no gap after it, so one spacing is added to the width: cells of 100 with
  // spacing 10 in a width of 320 give 330 / 110 = 3. The small constant keeps rounding from
  // turning an exact fit into one column fewer.
  int fit = int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
  return std::clamp(fit, 1, n);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  CollectChildren();
  int n = int(children_.size());
  // The final width is not known yet at this point, so a flexible grid asks for a roughly square
  // shape (7 children prefer 3 columns) and accepts a single column as its minimum.
  int cols = constraint == Constraint::Flexible ? std::max(1, int(std::ceil(std::sqrt(float(n))))) : columns();
  int minCols = constraint == Constraint::Flexible ? 1 : cols;
  totalMin_[0] = padding.horizontal() + (cellSize.x + spacing.x) * minCols - spacing.x;
  totalPreferred_[0] = padding.horizontal() + (cellSize.x + spacing.x) * cols - spacing.x;
  // A negative value counts as "not set" in the size queries.
  totalFlexible_[0] = -1;
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = int(children_.size());
  // By now the width has been set, so a flexible grid counts the columns that really fit and the
  // height follows from them.
  int cols = columns();
  int rows = std::max(1, (n + cols - 1) / cols);
  totalMin_[1] = totalPreferred_[1] = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  totalFlexible_[1] = -1;
}

void GridLayoutGroup::SetCells(int axis) {
  if (axis == 0) CollectChildren();
  int n = int(children_.size());
  if (n == 0) return;
  int cols = columns();
  int rows = (n + cols - 1) / cols;
  // With 5 columns but only 3 children, the block is 3 cells wide, so alignment centres the cells
  // in use and not the empty ones.
  int usedCols = std::min(cols, n);
  float required = axis == 0 ? usedCols * cellSize.x + (usedCols - 1) * spacing.x
                             : rows * cellSize.y + (rows - 1) * spacing.y;
  float start = StartOffset(axis, required);
  for (int i = 0; i < n; ++i) {
    // Cells fill left to right, then down, under each constraint: with 3 columns, index 4 lands in
    // column 1 of row 1.
    int col = i % cols, row = i / cols;
    if (axis == 0) SetChildAlongAxis(children_[i], 0, start + col * (cellSize.x + spacing.x), cellSize.x);
    else SetChildAlongAxis(children_[i], 1, start + row * (cellSize.y + spacing.y), cellSize.y);
  }
}

// ---- fitter -------------------------------------------------------------------------------------

void ContentSizeFitter::Fields(FieldVisitor& v) {
  v("horizontalFit", horizontalFit);
  v("verticalFit", verticalFit);
}

void ContentSizeFitter::OnEnable() { LayoutRebuilder::Register(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::Unregister(this); }
void ContentSizeFitter::SetDirty() {
  if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(r);
}

// Takes the size from the elements on its own object, such as a label or a group, whose inputs for
// this axis must already be computed. An unconstrained axis is left untouched.
void ContentSizeFitter::Fit(int axis) {
  RectTransform* r = rectTransform();
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (!r || mode == FitMode::Unconstrained) return;
  float s = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(r, axis) : LayoutUtility::GetPreferredSize(r, axis);
  r->SetSizeWithCurrentAnchors(axis, s);
}

}  // namespace zn
