// A bar whose handle shows and sets a value 0..1 (a scroll view's position, or a level's own gauge).
#pragma once

#include "engine/ui/Selectable.h"

namespace zn {

class Scrollbar : public Selectable, public IInitializePotentialDragHandler, public IBeginDragHandler, public IDragHandler {
  ZN_COMPONENT(Scrollbar, Selectable)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Scrollbar>& r);

  Ref<RectTransform> handleRect;  // moved inside its parent's rectangle
  Direction direction = Direction::LeftToRight;
  int numberOfSteps = 0;  // 0 = continuous
  PersistentEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // Handle length as a fraction of the bar.
  float size() const { return size_; }
  void SetSize(float s);

  void Start() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& e);
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace zn
