/*
 * Dragging the clock switches the scene between sun and moon, and _isSun decides whether the
 * button gives an error or the win. TurnDial runs a one-second half turn and SetSun changes the
 * state when it ends; _isAnim allows one turn at a time. The image button gives an error in both
 * states.
 */
#include "game/levels/catalogue/Level243.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level243)

void Level243::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("sunSprite", sunSprite);
  v("moonSprite", moonSprite);
  v("renSprite", renSprite);
  v("langSprite", langSprite);
  v("renImage", renImage);
  v("sunImage", sunImage);
  v("clockTransform", clockTransform);
  v("clockEventObject", clockEventObject);
  v("button", button);
  v("imageButton", imageButton);
  v("_speed", _speed);
  v("_isSun", _isSun);
  v("_isAnim", _isAnim);
}

// Changes the flag and both pictures together, so that what the button does matches what is shown.
void Level243::SetSun(bool sun) {
  _isSun = sun;
  if (sunImage) {
    sunImage->SetSprite(sun ? sunSprite : moonSprite);
    sunImage->SetNativeSize();
  }
  if (renImage) {
    renImage->SetSprite(sun ? renSprite : langSprite);
    renImage->SetNativeSize();
  }
}

void Level243::Start() {
  LevelBasePage::Start();
  SetSun(true);
  if (clockEventObject)
    clockEventObject->onDragDraging += CallbackSlot<Vec3>::CallbackType([this](Vec3) { TurnDial(); });
  if (button)
    button->onClick.AddListener(Callback<>([this] {
      // Read at the click: during the first turn it is still sun, so the button gives an error
      // until the turn has ended.
      if (_isSun) ShowErrorWithMousePosition(false);
      else CompletionWithMousePosition();
    }));
  if (imageButton) imageButton->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
}

void Level243::TurnDial() {
  // One drag sends many callbacks; those arriving during a turn are dropped, and one arriving
  // after it starts the next.
  if (_isAnim || !clockTransform) return;
  _isAnim = true;
  // _isSun still holds the old state here: from sun the dial goes to 180, from moon back to 0.
  Tweens::LocalRotate(clockTransform.get(), {0, 0, _isSun ? 180.f : 0.f}, 1).OnComplete([this] {
    _isAnim = false;
    SetSun(!_isSun);
  });
}

void Level243::Refresh() {
  LevelBasePage::Refresh();
  if (clockTransform) {
    Tweens::Kill(clockTransform.get());
    clockTransform->SetLocalEulerAngles({0, 0, 0});
  }
  // The stopped turn may not have reached the callback that clears this flag, and left set it
  // would block all later turns.
  _isAnim = false;
  SetSun(true);
}
