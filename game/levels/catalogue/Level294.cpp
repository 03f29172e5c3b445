/*
 * Drops and spins the axe each frame until it passes kFloor or comes within kCatch of the handle.
 * Passing the floor loses; a catch wins or loses by the angle at that moment. _finished then stops
 * Update, and Refresh clears it while restoring the position that Start recorded.
 */
#include "game/levels/catalogue/Level294.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level294)

void Level294::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("axeTransform", axeTransform);
  v("handle", handle);
  v("_finished", _finished);
  v("_axePos", _axePos);
  v("_angle", _angle);
}

void Level294::Start() {
  LevelBasePage::Start();
  if (axeTransform) _axePos = axeTransform->localPosition();
  _finished = false;
}

void Level294::Update() {
  if (_finished || !axeTransform) return;
  _angle += kSpin * Time::deltaTime;
  Vec3 p = axeTransform->localPosition();
  p.y -= kFall * Time::deltaTime;
  axeTransform->SetLocalPosition(p);
  axeTransform->SetLocalEulerAngles({0, 0, _angle});
  if (p.y < kFloor) {
    _finished = true;
    ShowError({});
    After([this] { Refresh(); }, 1.5f);
    return;
  }
  if (!handle || Vec3::Distance(handle->transform()->localPosition(), p) >= kCatch) return;
  _finished = true;
  // The angle keeps growing, so it is cut to whole degrees within one turn: 460.7 becomes 100,
  // inside the losing range, while 90.9 becomes 90 and wins.
  const int deg = static_cast<int>(_angle) % 360;
  if (deg >= 91 && deg <= 249) {
    ShowError({});
    After([this] { Refresh(); }, 1.5f);
  } else {
    handle->SetEnabelDrag(false);
    Completion({});
  }
}

void Level294::Refresh() {
  LevelBasePage::Refresh();
  _finished = false;
  _angle = 0;
  if (handle) handle->Return2OriginPos();
  if (axeTransform) {
    axeTransform->SetLocalPosition(_axePos);
    axeTransform->SetLocalEulerAngles({0, 0, 0});
  }
}
