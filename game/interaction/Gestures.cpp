/*
 * Polls touches and the accelerometer once per frame and turns them into callbacks or a return
 * value. Shake, AnyFingerMove and FingureMoveIsPassingBy are components whose Update reads Input
 * and fires a slot, while TouchZoom is a plain object whose owner calls Update and uses the
 * answer. Each keeps its own memory of earlier frames, so a result depends on past samples as well
 * as on the current one.
 */
#include "game/interaction/Gestures.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/interaction/ComponentTool.h"

using namespace zn;

ZN_REGISTER(Shake)
ZN_REGISTER(AnyFingerMove)
ZN_REGISTER(FingureMoveIsPassingBy)

// ---- Shake ----

void Shake::Fields(FieldVisitor& v) {
  v("_old_acceleration", _old_acceleration);
  v("_new_acceleration", _new_acceleration);
  v("_currentDistance", _currentDistance);
  v("needShakeTime", needShakeTime);
  v("_shakeTime", _shakeTime);
  v("_finish", _finish);
  v("shakeAction", shakeAction);
}

// The axes are tested one by one and both bounds are exclusive. With 0.8 and 10, a change of (0,
// -1.2, 0) counts, while (0.5, 0.5, 0.5) or a lone jump of 12 does not.
bool Shake::IsShakingChange(Vec3 change, float min, float max) {
  for (int i = 0; i < 3; ++i) {
    float a = std::fabs(change[i]);
    if (a > min && a < max) return true;
  }
  return false;
}

void Shake::Start() { _lastShakeTime = Time::realtimeSinceStartup; }

void Shake::Update() {
  _new_acceleration = Input::acceleration();
  _currentDistance = _new_acceleration - _old_acceleration;
  _old_acceleration = _new_acceleration;
  // A quiet frame leaves before _lastShakeTime is touched, so the gap measured below spans all
  // quiet frames since the last shaking one.
  if (!IsShakingChange(_currentDistance, _distanceMin, _distanceMax)) return;
  double now = Time::realtimeSinceStartup;
  double d = now - _lastShakeTime;
  // More than a second without shaking starts a new shake.
  if (d > 1) {
    _shakeTime = 0;
    _finish = false;
  }
  _shakeTime += static_cast<float>(d);
  // _finish limits the callback to one call per shake; only the reset above arms it again.
  if (_shakeTime > needShakeTime && !_finish) {
    _finish = true;
    shakeAction();
  }
  _lastShakeTime = now;
}

// ---- TouchZoom ----

bool TouchZoom::IsEnlarge(Vec2 oP1, Vec2 oP2, Vec2 nP1, Vec2 nP2) {
  return Vec2::Distance(oP1, oP2) < Vec2::Distance(nP1, nP2);
}

// The stored positions advance only on calls that pass both checks. The comparison is strict, so
// an unchanged finger distance comes back as Small.
TouchZoom::ZoomType TouchZoom::Update() {
  if (Input::touchCount() != 2) return ZoomType::None;
  Touch t1 = Input::GetTouch(0), t2 = Input::GetTouch(1);
  if (t1.phase != TouchPhase::Moved && t2.phase != TouchPhase::Moved) return ZoomType::None;
  bool enlarge = IsEnlarge(_oldPos1, _oldPos2, t1.position, t2.position);
  _oldPos1 = t1.position;
  _oldPos2 = t2.position;
  return enlarge ? ZoomType::Large : ZoomType::Small;
}

// ---- AnyFingerMove ----

void AnyFingerMove::Fields(FieldVisitor& v) {
  v("needFingerNum", needFingerNum);
  v("_originPos", _originPos);
  v("distanceToOrign", distanceToOrign_);
  v("draging", draging);
  v("onDragEnd", onDragEnd);
}

void AnyFingerMove::Methods(MethodRegistrar<AnyFingerMove>& r) { r.Add("ReturnToStart", &AnyFingerMove::ReturnToStart); }

void AnyFingerMove::Start() { _originPos = transform()->localPosition(); }

void AnyFingerMove::Update() {
  const auto& touches = Input::touches();
  bool enough = false;
  if (static_cast<int>(touches.size()) >= needFingerNum) {
    int over = 0;
    EventSystem& es = EventSystem::Get();
    for (const Touch& t : touches) {
      if (es.IsPointerOverGameObject(t.fingerId)) ++over;
      if (over >= needFingerNum) break;
    }
    enough = over >= needFingerNum;
  }
  if (enough) {
    draging = true;
    Transform* parent = transform()->parent();
    GameObject* plane = parent ? parent->gameObject() : gameObject();
    transform()->SetPosition(ComponentTool::getPointPos(plane, touches[0].position));
    // Both points are in the parent's space, because Start stored the local position.
    distanceToOrign_ = Vec3::Distance(transform()->localPosition(), _originPos);
  } else if (draging) {
    // Cleared before the callback, so onDragEnd fires once per drag, on the first frame with too
    // few fingers.
    draging = false;
    onDragEnd();
  }
}

void AnyFingerMove::ReturnToStart() { transform()->SetLocalPosition(_originPos); }

// ---- FingureMoveIsPassingBy ----

void FingureMoveIsPassingBy::Fields(FieldVisitor& v) {
  v("fingureMovePassByCallBack", fingureMovePassByCallBack);
  v("touchPosition", touchPosition);
}

void FingureMoveIsPassingBy::Update() {
  if (!Input::GetMouseButton(0) && Input::touchCount() == 0) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  touchPosition = cam->ScreenToWorldPoint(Input::mousePosition()).xy();
  // Set once, at the first contact ever seen: every later ray starts there.
  if (!lastPosition) lastPosition = touchPosition;
  Vec2 from = *lastPosition;
  Vec2 d = touchPosition - from;
  float len = d.Length();
  Collider2D* hit = nullptr;
  if (len > 1e-6f) {
    // The direction is normalised and the ray ends at the finger: from (0, 0) to (3, 4) it runs 5
    // units along (0.6, 0.8). The length check above also keeps this division away from zero.
    hit = Physics2D::Raycast(from, d / len, len).collider;
  } else {
    // A ray of no length reports the collider it starts inside.
    hit = Physics2D::OverlapPoint(from);
  }
  // Fires on every frame that finds a collider, so a listener hears of the same object repeatedly.
  if (hit) fingureMovePassByCallBack(hit->gameObject());
}
