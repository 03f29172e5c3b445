/*
 * Checks the device orientation each frame and, while it is upside down, picks one of two outcomes
 * by whether the box is held. If held, the candy image fades in and slides out, and tapping it
 * wins. If not, the box itself slides away, and an error and a reset follow. The pointer callbacks
 * keep _isBoxPress current, and the two move flags stop a slide from starting again on every
 * frame.
 */
#include "game/levels/catalogue/Level112.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level112)

void Level112::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("box", box);
  v("candyBtn", candyBtn);
  v("_isBoxPress", _isBoxPress);
  v("_isCandyMove", _isCandyMove);
  v("_isBoxMove", _isBoxMove);
  v("_boxOriginPos", _boxOriginPos);
  v("_candyOriginPos", _candyOriginPos);
}

Image* Level112::CandyImage() const { return candyBtn ? candyBtn->GetComponent<Image>() : nullptr; }

void Level112::Start() {
  LevelBasePage::Start();
  if (box) {
    box->onPointerDown += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { _isBoxPress = true; });
    box->onPointerUp += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { _isBoxPress = false; });
    _boxOriginPos = box->transform()->localPosition();
  }
  if (candyBtn) {
    candyBtn->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
    _candyOriginPos = candyBtn->transform()->localPosition();
  }
  if (Image* img = CandyImage()) img->SetEnabled(false);
}

void Level112::Update() {
  if (isLevelComplete || Input::deviceOrientation() != DeviceOrientation::PortraitUpsideDown) return;
  if (_isBoxPress && !_isCandyMove) {
    _isCandyMove = true;
    Image* img = CandyImage();
    if (img) {
      // The candy ignores taps during its slide; the completion callback below turns them on
      // again.
      img->raycastTarget = false;
      Tweens::Fade(img, 1, 0.3f).From(0.0f);
      img->SetEnabled(true);
    }
    if (candyBtn)
      Tweens::LocalMoveY(candyBtn->transform(), 200, 1).OnComplete([this] {
        if (Image* i = CandyImage()) i->raycastTarget = true;
      });
  } else if (!_isBoxPress && !_isBoxMove && !_isCandyMove && box) {
    // The test above also needs _isCandyMove to be false, so letting go of the box after the candy
    // has come out doesn't send the box away.
    _isBoxMove = true;
    Tweens::LocalMoveY(box->transform(), 1100, 1.5f).SetEase(Ease::Linear).OnComplete([this] {
      ShowError({});
      // This clears the flags, so a phone still upside down with the box not held starts the slide
      // over.
      Refresh();
    });
  }
}

void Level112::Refresh() {
  LevelBasePage::Refresh();
  _isBoxPress = _isCandyMove = _isBoxMove = false;
  if (Image* img = CandyImage()) {
    // The fade runs on the image and the slide on the transform, so each is ended on its own
    // target.
    Tweens::Kill(img);
    img->SetEnabled(false);
  }
  if (box) {
    Tweens::Kill(box->transform());
    box->transform()->SetLocalPosition(_boxOriginPos);
  }
  if (candyBtn) {
    Tweens::Kill(candyBtn->transform());
    candyBtn->transform()->SetLocalPosition(_candyOriginPos);
  }
}
