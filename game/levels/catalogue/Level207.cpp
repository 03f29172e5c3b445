/*
 * Counts time in Update and sets off the bomb after three seconds unless the off button has won
 * first. The explosion runs as a chain of a tween and two waits that ends in Refresh, which starts
 * the countdown again. _finished makes the explosion happen once and disables the switch.
 */
#include "game/levels/catalogue/Level207.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level207)

void Level207::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bombIamge", bombIamge);
  v("BombButton", BombButton);
  v("offButton", offButton);
  v("ClockTransform", ClockTransform);
  v("_time", _time);
  v("_finished", _finished);
}

void Level207::Start() {
  LevelBasePage::Start();
  if (bombIamge) bombIamge->transform()->SetLocalScale({0, 0, 0});
  // Once the bomb has gone off the switch is too late: nothing until the level starts over.
  if (offButton)
    offButton->onClick.AddListener(Callback<>([this] {
      if (!_finished) CompletionWithMousePosition();
    }));
  if (BombButton) BombButton->onClick.AddListener(Callback<>([this] { ShowError({}); }));
}

void Level207::Update() {
  _time += Time::deltaTime;
  if (_time <= 3 || isLevelComplete || _finished || !bombIamge) return;
  _finished = true;
  Transform* boom = bombIamge->transform();
  Tweens::Scale(boom, 1, 0.5f).OnComplete([this, boom] {
    // The 0.5 second growth, 0.3 second hold and 1.5 second pause bring the restart about 2.3
    // seconds after the explosion begins. restart_ holds whichever wait is current, so Refresh can
    // cancel either.
    restart_ = After([this, boom] {
      boom->SetLocalScale({0, 0, 0});
      restart_ = After([this] { Refresh(); }, 1.5f);
    }, 0.3f);
  });
}

void Level207::Refresh() {
  LevelBasePage::Refresh();
  if (restart_) StopRoutine(restart_);
  restart_ = {};
  if (bombIamge) {
    Tweens::Kill(bombIamge->transform());
    bombIamge->transform()->SetLocalScale({0, 0, 0});
  }
  _time = 0;
  _finished = false;
  if (ClockTransform) ClockTransform->Return2OriginPos();
}
