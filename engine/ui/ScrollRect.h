// A scroll view: drags (and the wheel) move `content` inside `viewport`, with inertia after release
// and an elastic or clamped edge. A drag it takes cancels the click of a button under the finger
// (the event system ends that press when the drag begins).
//
// Positions work in the content's anchored position; the content is expected to be a direct,
// unrotated, unscaled child of the viewport (as every scroll view here is built).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace zn {

class Scrollbar;

class ScrollRect : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
  ZN_COMPONENT(ScrollRect, Component)
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<ScrollRect>& r);
  uint8_t UpdateMask() const override { return kLateUpdate; }

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this object's rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept per second
  float scrollSensitivity = 50;     // layout units per wheel notch
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  PersistentEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  // 0 = left/bottom edge shown, 1 = right/top edge shown.
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  // Bounds in the viewport's local space (fresh every call).
  Rect viewBounds() const;
  Rect contentBounds() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  RectTransform* View() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetNormalized(float v, int axis);
  void UpdateScrollbars();
  void HookScrollbars(bool on);
  void OnHorizontalBar(float v) { SetNormalized(v, 0); }
  void OnVerticalBar(float v) { SetNormalized(v, 1); }
  bool LocalCursor(const PointerEventData& e, Vec2& out) const;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 prevPosition_;
  Rect prevView_, prevContent_;
  bool havePrev_ = false;
  Ref<Scrollbar> hookedH_, hookedV_;
};

}  // namespace zn
