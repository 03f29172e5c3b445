// A tappable widget: onClick fires on the click notification (release over the same element, no
// duration limit) while it is interactable.
#pragma once

#include "engine/ui/Selectable.h"

namespace zn {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ZN_COMPONENT(Button, Selectable)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Button>& r);

  PersistentEvent<> onClick;

  // Runs the click as a tap would (when active and interactable).
  void Press();
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
};

// An on/off switch: each click flips isOn; the optional graphic shows only while on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ZN_COMPONENT(Toggle, Selectable)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Toggle>& r);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Ref<Graphic> graphic;
  PersistentEvent<bool> onValueChanged;

  void Start() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;

 private:
  void UpdateGraphic();
  bool isOn_ = true;
};

}  // namespace zn
