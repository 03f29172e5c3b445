/*
 * Decides whether a widget accepts input and keeps its pressed state and tint in step with pointer
 * events. Presses, releases, disabling and SetInteractable all change the colour through
 * SetPressedLook, which remembers the colour to restore.
 */
#include "engine/ui/Selectable.h"

#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace zn {

ZN_REGISTER(Selectable)

void Selectable::Fields(FieldVisitor& v) {
  v("interactable", interactable);
  v("targetGraphic", targetGraphic);
  v("pressedColor", pressedColor);
}

void Selectable::Methods(MethodRegistrar<Selectable>& r) { r.Add("SetInteractable", &Selectable::SetInteractable); }

void Selectable::Awake() {
  EventSystem::Install();
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the widget's own object, and a disabled group does not block.
  for (GameObject* g = gameObject(); g; g = g->parent())
    if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable) return false;
  return true;
}

void Selectable::SetInteractable(bool on) {
  interactable = on;
  if (!on) SetPressedLook(false);
}

void Selectable::OnDisable() {
  pressed_ = false;
  SetPressedLook(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != InputButton::Left || !IsInteractable()) return;
  pressed_ = true;
  SetPressedLook(true);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  // Interactability is not checked here, so a press still ends if the widget was switched off
  // while held.
  if (e.button != InputButton::Left) return;
  pressed_ = false;
  SetPressedLook(false);
}

void Selectable::SetPressedLook(bool on) {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  // The tinted_ guard keeps a second press from saving the tinted colour as the one to restore.
  if (on && !tinted_) {
    restColor_ = g->color();
    tintColor_ = restColor_ * pressedColor;
    g->SetColor(tintColor_);
    tinted_ = true;
  } else if (!on && tinted_) {
    // Someone else set a colour while pressed: theirs wins.
    if (g->color() == tintColor_) g->SetColor(restColor_);
    tinted_ = false;
  }
}

}  // namespace zn
