/*
 * Flips isActive on each button click and swaps the image between the sprite it had in Awake and
 * inactiveSprite.
 */
#include "game/framework/widgets/TwoStatusButton.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

ZN_REGISTER(TwoStatusButton)

void TwoStatusButton::Fields(zn::FieldVisitor& v) {
  v("isActive", isActive);
  v("inactiveSprite", inactiveSprite);
}

void TwoStatusButton::Awake() {
  _button = GetComponent<zn::Button>();
  zn::Image* image = nullptr;
  // The button's target graphic is preferred; if it is no Image, the one on this object is used.
  if (_button && _button->targetGraphic) image = dynamic_cast<zn::Image*>(_button->targetGraphic.get());
  if (!image) image = GetComponent<zn::Image>();
  _image = image;
  if (image) _activeSprite = image->sprite;
  if (_button) _button->onClick.AddListener(zn::Callback<>::Bind(this, &TwoStatusButton::OnClick));
}

void TwoStatusButton::OnDestroy() {
  // An equal binding of object and method is built again to identify the listener added in Awake.
  if (_button) _button->onClick.RemoveListener(zn::Callback<>::Bind(this, &TwoStatusButton::OnClick));
}

void TwoStatusButton::OnClick() {
  isActive = !isActive;
  if (_image) _image->SetSprite(isActive ? _activeSprite : inactiveSprite);
}
