/*
 * A click sends the dart to local x 500 in 0.7 seconds and samples the device orientation at the
 * throw and at the landing; both samples must be upside down to win. The balloon bursts 0.1
 * seconds into the flight whatever the result, and a miss shows an error and resets half a second
 * after landing. _isFlying blocks clicks during the flight.
 */
#include "game/levels/catalogue/Level190.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level190)

void Level190::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dartBtn", dartBtn);
  v("balloon", balloon);
  v("breakBalloon", breakBalloon);
  v("_isFlying", _isFlying);
  v("_dartOriginPos", _dartOriginPos);
}

void Level190::Start() {
  LevelBasePage::Start();
  if (!dartBtn) return;
  // Saved as a world position before any throw; Refresh() relies on it to bring the dart back.
  _dartOriginPos = dartBtn->transform()->position();
  dartBtn->onClick.AddListener(Callback<>([this] { Throw(); }));
}

void Level190::Throw() {
  if (_isFlying || !dartBtn) return;
  _isFlying = true;
  _orient1 = Input::deviceOrientation();
  Tweens::LocalMoveX(dartBtn->transform(), 500, 0.7f).SetEase(Ease::Linear).OnComplete([this] {
    _isFlying = false;
    _orient2 = Input::deviceOrientation();
    if (_orient1 == DeviceOrientation::PortraitUpsideDown && _orient2 == DeviceOrientation::PortraitUpsideDown) {
      Completion({});
    } else {
      ShowError({});
      restart_ = After([this] { Refresh(); }, 0.5f);
    }
  });
  burst_ = After([this] {
    if (balloon) balloon->gameObject()->SetActive(false);
    if (breakBalloon) breakBalloon->gameObject()->SetActive(true);
  }, 0.1f);
}

void Level190::Refresh() {
  LevelBasePage::Refresh();
  // Both waits must end before the reset: a late burst would pop the restored balloon, and a late
  // restart would cut the next throw short.
  for (RoutineHandle* h : {&burst_, &restart_}) {
    if (*h) StopRoutine(*h);
    *h = {};
  }
  _isFlying = false;
  if (dartBtn) {
    Tweens::Kill(dartBtn->transform());
    dartBtn->transform()->SetPosition(_dartOriginPos);
  }
  if (balloon) balloon->gameObject()->SetActive(true);
  if (breakBalloon) breakBalloon->gameObject()->SetActive(false);
}
