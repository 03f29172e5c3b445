/*
 * Shuffles the balls on a shake and then tests which one lies lowest when the gate opens. Update
 * feeds the sensor to the detector, whose callback is Shuffle; OpenGate turns the switch, drops
 * the lowest ball and compares it with goldBall. _isDown blocks shuffles and further taps from the
 * moment the gate is tapped until Refresh.
 */
#include "game/levels/catalogue/Level246.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/CollectionExtension.h"

using namespace zn;

ZN_REGISTER(Level246)

void Shake246::Update(Vec3 reading, bool spaceHeld, float now) {
  // The rest also leaves the baseline alone, so the first reading after it is compared with the
  // one that caused the last shake.
  if (_hasReading && now - _lastActionTime < _intervalShake) return;
  if (!_hasReading) {
    _hasReading = true;
    _laseAcceleration = reading;
  }
  // On the first reading this is zero on each axis, so just the space key can trigger then.
  Vec3 d = reading - _laseAcceleration;
  auto inRange = [this](float c) {
    c = std::fabs(c);
    return c >= _distanceMin && c <= _distanceMax;
  };
  if (spaceHeld || inRange(d.x) || inRange(d.y) || inRange(d.z)) {
    if (shakeAction) shakeAction();
    _lastActionTime = now;
  }
  _laseAcceleration = reading;
}

void Level246::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("goldBall", goldBall);
  v("balls", balls);
  v("switchBtn", switchBtn);
  v("_originPos", _originPos);
  v("_tempPos", _tempPos);
  v("_isDown", _isDown);
}

void Level246::Start() {
  LevelBasePage::Start();
  delayComplete = 1.5f;
  _originPos.clear();
  for (auto& b : balls) _originPos.push_back(b ? b->localPosition() : Vec3{});
  _tempPos = _originPos;
  _shake = Shake246{};
  // Dating the last shake one interval back lets a shake count from time 0 instead of after a
  // second's rest.
  _shake._lastActionTime = -_shake._intervalShake;
  _shake.shakeAction = [this] { Shuffle(); };
  if (switchBtn) switchBtn->onClick.AddListener(Callback<>([this] { OpenGate(); }));
}

void Level246::Update() {
  if (isLevelComplete) return;
  _shake.Update(Input::acceleration(), Input::GetKey(KeyCode::Space), Time::time);
}

void Level246::Shuffle() {
  if (_isDown) return;
  // Permutes the places, not the balls, so no two balls share an entry; _originPos stays in order
  // for Refresh.
  ListExtension::Shuffle(_tempPos);
  for (size_t i = 0; i < balls.size() && i < _tempPos.size(); ++i)
    if (balls[i]) balls[i]->SetLocalPosition(_tempPos[i]);
}

int Level246::LowestBall() const {
  int best = -1;
  for (int i = 0; i < int(balls.size()); ++i)
    if (balls[i] && (best < 0 || balls[i]->localPosition().y < balls[best]->localPosition().y)) best = i;
  return best;
}

void Level246::OpenGate() {
  if (_isDown || isLevelComplete) return;
  // Set before the switch turns, so a shake during the animation cannot change which ball is
  // lowest.
  _isDown = true;
  Tweens::LocalRotate(switchBtn->transform(), {0, 0, 90}, 0.3f).OnComplete([this] {
    int k = LowestBall();
    if (k < 0) return;
    RectTransform* ball = balls[k].get();
    Tweens::LocalMoveY(ball, kGateY, 0.5f).OnComplete([this, ball] {
      if (ball == goldBall.get()) {
        Completion({});
      } else {
        ShowError({});
        After([this] { Refresh(); }, 0.5f);
      }
    });
  });
}

void Level246::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < balls.size() && i < _originPos.size(); ++i) {
    if (!balls[i]) continue;
    // A ball still falling would otherwise leave the place it is given here.
    Tweens::Kill(balls[i].get());
    balls[i]->SetLocalPosition(_originPos[i]);
  }
  _tempPos = _originPos;
  if (switchBtn) {
    Tweens::Kill(switchBtn->transform());
    switchBtn->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  _isDown = false;
}
