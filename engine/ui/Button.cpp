/*
 * Turns clicks and submits into a button's onClick event or a toggle's flipped state. Both widgets
 * act only while active, enabled and interactable, and pointer clicks count only from the left
 * button. A toggle's changes go through SetIsOn, or SetIsOnWithoutNotify to skip the event, and
 * both keep the graphic in step.
 */
#include "engine/ui/Button.h"

#include "engine/render/Graphic.h"

namespace zn {

ZN_REGISTER(Button)
ZN_REGISTER(Toggle)

void Button::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("onClick", onClick);
}

void Button::Methods(MethodRegistrar<Button>& r) {
  r.Add("SetInteractable", &Selectable::SetInteractable);
  r.Add("Press", &Button::Press);
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Toggle::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("isOn", isOn_);
  v("graphic", graphic);
  v("onValueChanged", onValueChanged);
}

void Toggle::Methods(MethodRegistrar<Toggle>& r) {
  r.Add("SetInteractable", &Selectable::SetInteractable);
  r.Add("SetIsOn", &Toggle::SetIsOn);
}

// Matches the graphic to the starting isOn_ without raising onValueChanged.
void Toggle::Start() { UpdateGraphic(); }

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // Stored and shown before the event, so listeners already see the new state.
  isOn_ = on;
  UpdateGraphic();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateGraphic();
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit(BaseEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace zn
