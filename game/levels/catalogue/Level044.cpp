/*
 * The pointer handlers on hideDM record when a press began and whether it lasts, and Update
 * compares its length with hideTime each frame. A long enough press completes the level, which
 * shows seeNothingImg.
 */
#include "game/levels/catalogue/Level044.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level044)

void Level044::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("seeNothingImg", seeNothingImg);
  v("hideDM", hideDM);
  v("hideTime", hideTime);
  v("_pointDownTime", _pointDownTime);
  v("_isPress", _isPress);
  v("_finish", _finish);
}

void Level044::Start() {
  LevelBasePage::Start();
  if (hideDM) {
    hideDM->enabelDrag = false;
    hideDM->onPointerDown = CallbackSlot<>::CallbackType([this] {
      _isPress = true;
      // Each new press restarts the clock, so short presses do not add up.
      _pointDownTime = Time::time;
    });
    hideDM->onPointerUp = CallbackSlot<>::CallbackType([this] { _isPress = false; });
  }
  if (seeNothingImg) seeNothingImg->gameObject()->SetActive(false);
}

void Level044::Update() {
  if (_finish || !_isPress) return;
  // Pressed at time 10 with hideTime 2, it completes on the first update past 12.
  if (Time::time - _pointDownTime > hideTime) {
    // Set before completing, so that later frames of the same press do not complete again.
    _finish = true;
    Completion({});
  }
}

void Level044::OnCompletion() {
  if (seeNothingImg) seeNothingImg->gameObject()->SetActive(true);
}

void Level044::Refresh() {
  LevelBasePage::Refresh();
  _finish = false;
  if (seeNothingImg) seeNothingImg->gameObject()->SetActive(false);
}
