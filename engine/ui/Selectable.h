// Base of the interactive widgets: the interactable flag (also gated by every canvas group above)
// and the pressed tint of a target graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace zn {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  ZN_COMPONENT(Selectable, Component)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Selectable>& r);
  uint8_t UpdateMask() const override { return 0; }

  // A non-interactable widget sends nothing, but its graphic still takes (and blocks) hits.
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};

  bool IsInteractable() const;
  void SetInteractable(bool on);
  bool isPressed() const { return pressed_; }

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  void SetPressedLook(bool on);
  bool pressed_ = false;
  bool tinted_ = false;
  Color restColor_, tintColor_;
};

}  // namespace zn
