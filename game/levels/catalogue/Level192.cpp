/*
 * Follows the device orientation on each update in two phases. The phone must first lie face down
 * for _needFaceDownTime without a break, which swaps the lights and sets _isReadyCompletion; after
 * that a face-up reading completes the level.
 */
#include "game/levels/catalogue/Level192.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace zn;

ZN_REGISTER(Level192)

void Level192::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("lightOnGo", lightOnGo);
  v("lightOffGo", lightOffGo);
  v("_faceDownStartTime", _faceDownStartTime);
  v("_isFaceDown", _isFaceDown);
  v("_needFaceDownTime", _needFaceDownTime);
  v("_isReadyCompletion", _isReadyCompletion);
}

void Level192::Start() {
  LevelBasePage::Start();
  if (lightOffGo) lightOffGo->SetActive(false);
}

void Level192::Update() {
  if (isLevelComplete) return;
  DeviceOrientation o = Input::deviceOrientation();
  // Once ready, the readings passed through while turning the phone over are waited out and reset
  // nothing.
  if (_isReadyCompletion) {
    if (o == DeviceOrientation::FaceUp) Completion({});
    return;
  }
  // Another reading restarts the count: 1.5 seconds face down, a tilt and 1 second more do not add
  // up to 2.
  if (o != DeviceOrientation::FaceDown) {
    _isFaceDown = false;
    _faceDownStartTime = -1;
    return;
  }
  if (!_isFaceDown) {
    _isFaceDown = true;
    _faceDownStartTime = Time::time;
  }
  if (Time::time - _faceDownStartTime >= _needFaceDownTime) {
    _isReadyCompletion = true;
    if (lightOffGo) lightOffGo->SetActive(true);
    if (lightOnGo) lightOnGo->SetActive(false);
  }
}
