/*
 * Measures how far the direction of a drag over bg has turned. Update passes touch or mouse
 * movement to Moved, which adds the angle between successive movements to _angel and turns ro to
 * match. Released then judges the total: three full turns complete the level, while less shows an
 * error and resets.
 */
#include "game/levels/catalogue/Level164.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "game/interaction/CustomEventTrigger.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level164)

namespace {
// The unsigned angle between two vectors in degrees (0 when either is zero).
float Angle(Vec2 a, Vec2 b) {
  float la = a.Length(), lb = b.Length();
  // A zero-length vector has no direction and would divide by zero below.
  if (la < 1e-6f || lb < 1e-6f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  float c = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
  return std::acos(c) * 180.0f / 3.14159265f;
}
}  // namespace

void Level164::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bg", bg);
  v("dragMoves", dragMoves);
  v("ro", ro);
  v("beforeRoll", beforeRoll);
  v("afterRoll", afterRoll);
  v("_lastDelta", _lastDelta);
  v("_lastPos", _lastPos);
  v("_angel", _angel);
}

void Level164::Start() {
  LevelBasePage::Start();
  for (auto& d : dragMoves)
    if (d) d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
}

void Level164::Update() {
  if (isLevelComplete) return;
  bool touch = Input::touchCount() > 0;
  if (touch) {
    const Touch& t = Input::touches()[0];
    if (t.phase == TouchPhase::Moved && bg && bg->isPress()) Moved(t.deltaPosition, Input::mousePosition());
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) Released();
    // Touch frames stop here, so the mouse branch cannot count the same gesture again.
    return;
  }
  if (Input::GetMouseButton(0) && bg && bg->isPress()) Moved(Input::mousePosition() - _lastPos, Input::mousePosition());
  if (Input::GetMouseButtonUp(0)) Released();
}

void Level164::Moved(Vec2 movement, Vec2 mouse) {
  if ((movement - _lastDelta).Length() <= 0.1f) return;
  // The first movement has nothing to be compared with, so it is just stored.
  if (_lastDelta == kNone) {
    _lastDelta = movement;
    _lastPos = mouse;
    return;
  }
  // Moving (10,0) and then (0,10) adds 90 degrees; twelve such turns reach 1080. The angle is
  // unsigned, so clockwise and anticlockwise circles both add up.
  _angel += Angle(_lastDelta, movement);
  _lastDelta = movement;
  _lastPos = mouse;
  // Just the shown angle wraps at 360; _angel keeps the full total for Released.
  if (ro) ro->transform()->SetLocalEulerAngles({0, 0, std::fmod(_angel, 360.0f)});
}

void Level164::Released() {
  // A total of 10 degrees or less is neither a success nor a mistake.
  if (_angel <= kIgnored) return;
  if (_angel >= kNeeded) {
    if (ro) {
      ro->SetSprite(afterRoll);
      ro->SetNativeSize();
    }
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level164::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
  _angel = 0;
  _lastDelta = kNone;
  if (ro) {
    ro->SetSprite(beforeRoll);
    ro->SetNativeSize();
    ro->transform()->SetLocalEulerAngles({0, 0, 0});
  }
}
