// Layout inputs and the size queries layout groups and size fitters read. Anything that knows its
// own preferred size (text labels, images, groups) implements ILayoutElement.
#pragma once

#include "engine/core/Component.h"

namespace zn {

inline float AxisOf(Vec2 v, int axis) { return axis ? v.y : v.x; }

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called before the sizes along an axis are read, children before parents (a label measures here;
  // the vertical call comes after the width has been set).
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const { return -1; }
  // Among several elements on one object the highest priority wins; equal priorities take the max.
  virtual int layoutPriority() const { return 0; }
};

// Something that sets rectangle sizes/positions: groups (their children) and fitters (their own).
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Self controllers (fitters) run before the groups of the same object.
  virtual bool controlsSelf() const { return false; }
};

// Authored overrides of an element's sizes (negative = not set), and leaving layout altogether.
class LayoutElement : public Component, public ILayoutElement {
  ZN_COMPONENT(LayoutElement, Component)
 public:
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  bool ignoreLayout = false;
  float minWidthValue = -1, minHeightValue = -1;
  float preferredWidthValue = -1, preferredHeightValue = -1;
  float flexibleWidthValue = -1, flexibleHeightValue = -1;
  int priority = 1;

  float minWidth() const override { return minWidthValue; }
  float preferredWidth() const override { return preferredWidthValue; }
  float flexibleWidth() const override { return flexibleWidthValue; }
  float minHeight() const override { return minHeightValue; }
  float preferredHeight() const override { return preferredHeightValue; }
  float flexibleHeight() const override { return flexibleHeightValue; }
  int layoutPriority() const override { return priority; }
};

struct LayoutUtility {
  // axis 0 = width, 1 = height; 0 when nothing on the object says.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);  // never below the min size
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static bool IgnoresLayout(const RectTransform* rect);
};

// Recomputes layouts: every enabled group and fitter is laid out in the frame's layout phase;
// ForceRebuild does it at once for one subtree (a popup that reads its size right after a text change).
class LayoutRebuilder {
 public:
  static void ForceRebuild(RectTransform* root);
  // Asks for the subtree's layout root to be rebuilt at the next layout phase.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Enabled controllers register here (done by the layout components themselves).
  static void Register(Component* controller);
  static void Unregister(Component* controller);
  // Runs the layout phase now (the frame hook calls it).
  static void RebuildAll();
};

}  // namespace zn
