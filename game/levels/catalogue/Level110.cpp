/*
 * Moves a bar by the first touch while exactly _touchCount fingers are down, and tests for the win
 * when they are lifted. Update polls the touches each frame; _isTouched says that a drag has begun
 * and _lastTouchPos holds the point the next step is measured from. An overlap at release starts a
 * short snap, and its end completes the level.
 */
#include "game/levels/catalogue/Level110.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level110)

void Level110::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("barbellTop", barbellTop);
  v("barbellBottom", barbellBottom);
  v("leftHand", leftHand);
  v("rightHand", rightHand);
  v("_touchCount", _touchCount);
  v("_isTouched", _isTouched);
  v("_lastTouchPos", _lastTouchPos);
  v("_originPos", _originPos);
}

void Level110::Start() {
  LevelBasePage::Start();
  if (barbellBottom) _originPos = barbellBottom->position();
  Hands(false, false);
}

void Level110::Hands(bool left, bool right) {
  if (leftHand) leftHand->SetActive(left);
  if (rightHand) rightHand->SetActive(right);
}

void Level110::Update() {
  // lifting_ keeps touches from moving the bar while the snap to the top is running.
  if (isLevelComplete || lifting_ || !barbellBottom) return;
  const int n = Input::touchCount();
  if (n == _touchCount) {
    Hands(true, true);
    Vec2 p = Input::GetTouch(0).position;
    // Screen pixels taken as local units, as the bar was tuned for.
    if (_isTouched) barbellBottom->SetLocalPosition(barbellBottom->localPosition() + Vec3{p - _lastTouchPos, 0});
    else _isTouched = true;
    // The frame that begins a drag only stores this point, so the bar doesn't jump by the distance
    // from an older touch.
    _lastTouchPos = p;
  } else if (n == 1) {
    // _isTouched stays set here, so fingers lifted one after the other still reach the overlap
    // test below.
    Hands(true, false);
  } else {
    if (_isTouched && barbellTop &&
        RectTransformExtensions::IsRectTransformOverlap(barbellBottom.get(), barbellTop.get())) {
      lifting_ = true;
      Tweens::Move(barbellBottom.get(), barbellTop->position(), 0.1f).OnComplete([this] {
        lifting_ = false;
        CompletionWithMousePosition();
      });
    }
    Hands(false, false);
    _isTouched = false;
  }
}

void Level110::Refresh() {
  LevelBasePage::Refresh();
  if (barbellBottom) {
    Tweens::Kill(barbellBottom.get());
    barbellBottom->SetPosition(_originPos);
  }
  lifting_ = false;
  _isTouched = false;
  Hands(false, false);
}
