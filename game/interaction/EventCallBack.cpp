/*
 * Turns raw pointer events into clicks, long presses, drags and swipes, and builds draggable
 * elements on top of them. Pointer down resets the gesture flags, Update times the press, and the
 * click handler reads the flags to reject a press that became a drag or a long press. The
 * draggable types hook in by binding their own step to the drag slots in Start, so the base drag
 * handler computes the aim and the bound method applies it. Types that override Start or Update
 * must call the base step themselves to keep that behaviour.
 */
#include "game/interaction/EventCallBack.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventData.h"
#include "game/interaction/ComponentTool.h"
#include "game/interaction/CustomEventTrigger.h"

using namespace zn;

ZN_REGISTER(EventCallBack)
ZN_REGISTER(DragMove)
ZN_REGISTER(DragMoveFollow)
ZN_REGISTER(RotateNum)
ZN_REGISTER(CommonCar)
ZN_REGISTER(Balloon_)
ZN_REGISTER(MutiClickEventCallBack)

// ---- EventCallBack ----

void EventCallBack::Fields(FieldVisitor& v) {
  v("isPressing", isPressing_);
  v("isLongPress", isLongPress_);
  v("isDraging", isDraging_);
  v("needPressTime", needPressTime_);
  v("_currentPressTime", _currentPressTime);
  v("onDragEnd", onDragEnd);
  v("onClick", onClick);
  v("onDragDraging", onDragDraging);
  v("onDragDragingWithOutOffset", onDragDragingWithOutOffset);
  v("onDragBegin", onDragBegin);
  v("onPointerDown", onPointerDown);
  v("OnPointDown", OnPointDown);
  v("onPointerUp", onPointerUp);
  v("onLongPress", onLongPress);
  v("onSwipe", onSwipe);
  v("onSwipeRepeat", onSwipeRepeat);
  v("swipeDistance", swipeDistance);
  v("_swipeDirection", _swipeDirection);
  v("lastDragPos", lastDragPos);
  v("offsetDragPos", offsetDragPos);
}

// The larger axis wins: (30, 10) is Right and (-5, -20) is Down. The comparisons are strict, so an
// exact diagonal such as (10, 10) gives None, as does a zero vector.
SwipeDirection EventCallBack::GetSwipeDirection(Vec2 v) {
  float ax = std::fabs(v.x), ay = std::fabs(v.y);
  if (v.x > ay) return SwipeDirection::Right;
  if (v.y > ax) return SwipeDirection::Up;
  if (v.x < -ay) return SwipeDirection::Left;
  if (v.y < -ax) return SwipeDirection::Down;
  return SwipeDirection::None;
}

void EventCallBack::Update() { LongPressStep(); }

void EventCallBack::LongPressStep() {
  if (isPressing_) _currentPressTime += Time::deltaTime;
  else _currentPressTime = 0;
  // Strictly longer than needPressTime; the slack keeps a press of exactly that many frames short.
  if (!isLongPress_ && _currentPressTime > needPressTime_ + kTimeSlack) {
    // Latched until the next pointer down, so one press raises onLongPress at most once however
    // long it lasts.
    isLongPress_ = true;
    onLongPress();
  }
}

void EventCallBack::OnPointerDown(PointerEventData& e) {
  isPressing_ = true;
  isLongPress_ = false;
  isDraging_ = false;
  // Forgetting the direction lets a new press raise onSwipe even when it goes the same way as the
  // last one.
  _swipeDirection = SwipeDirection::None;
  onPointerDown();
  OnPointDown(e);
}

void EventCallBack::OnPointerUp(PointerEventData&) {
  // The drag and long-press flags stay set here, because a click that comes after the release
  // still needs them to be rejected.
  isPressing_ = false;
  onPointerUp();
}

void EventCallBack::OnPointerClick(PointerEventData&) {
  if (isDraging_ || isLongPress_) return;
  onClick();
}

void EventCallBack::OnBeginDrag(PointerEventData& e) {
  isDraging_ = true;
  // Measured from the press position, so the distance covered before the drag began does not
  // become a lag behind the finger.
  offsetDragPos = ComponentTool::getPressPointPos(gameObject(), e) - transform()->position();
  onDragBegin();
}

void EventCallBack::OnDrag(PointerEventData& e) {
  Vec3 p = ComponentTool::getPointPos(gameObject(), e);
  onDragDragingWithOutOffset(p);
  // Subtracting the grab offset gives the place where the element itself should stand; the slot
  // above gets the bare pointer point.
  onDragDraging(p - offsetDragPos);
  if (onSwipe.Empty() && onSwipeRepeat.Empty()) return;
  // lastDragPos is kept across gestures: a new swipe's first step is measured from the last one's end.
  Vec2 step = e.position - lastDragPos;
  // lastDragPos is not advanced on short steps, so slow movement adds up: with a swipeDistance of
  // 50, three moves of 20 in one direction count as one step of 60.
  if (step.Length() <= swipeDistance) return;
  SwipeDirection dir = GetSwipeDirection(step);
  lastDragPos = e.position;
  onSwipeRepeat(dir);
  // Steps of Right, Right, Up raise onSwipeRepeat three times but onSwipe twice, once for each
  // change of direction.
  if (dir != _swipeDirection) {
    _swipeDirection = dir;
    onSwipe(dir);
  }
}

void EventCallBack::OnEndDrag(PointerEventData&) { onDragEnd(); }

// ---- DragMove ----

void DragMove::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("offsetX", offsetX);
  v("offsetY", offsetY);
  v("mRefRect", mRefRect);
  v("enabelDrag", enabelDrag);
  v("_originPos", _originPos);
  v("onDrag", onDrag);
}

void DragMove::Methods(MethodRegistrar<DragMove>& r) {
  r.Add("RefreshOriginPos", &DragMove::RefreshOriginPos);
  r.Add("Return2OriginPos", static_cast<void (DragMove::*)()>(&DragMove::Return2OriginPos));
  r.Add("SetEnabelDrag", &DragMove::SetEnabelDrag);
}

void DragMove::Awake() {
  EventCallBack::Awake();
  _rectTransform = Component::rectTransform();
}

RectTransform* DragMove::rectTransform() {
  if (!_rectTransform) _rectTransform = Component::rectTransform();
  return _rectTransform.get();
}

void DragMove::Start() {
  EventCallBack::Start();
  _originPos = transform()->position();
  // Assignment drops run-time handlers added to onDragDraging earlier; code that wants its own
  // handler as well has to add it after Start.
  onDragDraging = Callback<Vec3>::Bind(this, &DragMove::FollowStep);
}

void DragMove::RefreshOriginPos() { _originPos = transform()->position(); }
void DragMove::Return2OriginPos() { transform()->SetPosition(_originPos); }
Tween DragMove::Return2OriginPos(float duration) { return Tweens::Move(transform(), _originPos, duration); }

Vec3 DragMove::RangeVector(Vec3 v, float x, float y, float w, float h) {
  // With x 0 and w 100, an input of 130 becomes 100 and -5 becomes 0.
  v.x = std::max(v.x, x);
  v.x = std::min(v.x, x + w);
  v.y = std::max(v.y, y);
  v.y = std::min(v.y, y + h);
  return v;
}

namespace {
// Clamps the local position of t inside r inset by (ox, oy): lower bound first, then upper.
void ClampLocal(Transform* t, const Rect& r, float ox, float oy) {
  Vec3 p = t->localPosition();
  p.x = std::max(p.x, r.x + ox);
  // For a rectangle from -50 to 50 and an inset of 20 the range is -30 to 30. If the inset leaves
  // no room, the upper bound wins: an inset of 60 puts the element at -10.
  p.x = std::min(p.x, r.x + r.width - ox);
  p.y = std::max(p.y, r.y + oy);
  p.y = std::min(p.y, r.y + r.height - oy);
  t->SetLocalPosition(p);
}

RectTransform* ParentRect(Transform* t) {
  Transform* p = t->parent();
  return p && p->isRect() ? static_cast<RectTransform*>(p) : nullptr;
}
}  // namespace

void DragMove::FollowStep(Vec3 aim) {
  if (!enabelDrag) return;
  // An assigned mRefRect takes precedence over the parent's rectangle; with neither, the drag is
  // unbounded.
  RectTransform* ref = mRefRect ? mRefRect.get() : ParentRect(transform());
  // The aim is in world space, so it is applied first and the clamp then works on the resulting
  // local position.
  transform()->SetPosition(aim);
  if (ref) ClampLocal(transform(), ref->rect(), offsetX, offsetY);
  onDrag();
}

// ---- DragMoveFollow ----

void DragMoveFollow::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mFollowObj", mFollowObj);
  v("offsetX", offsetX);
  v("offsetY", offsetY);
  v("enabelDrag", enabelDrag);
  v("_originPos", _originPos);
  v("onDrag", onDrag);
  v("followObjDisVec", followObjDisVec);
}

void DragMoveFollow::Methods(MethodRegistrar<DragMoveFollow>& r) {
  r.Add("RefreshOriginPos", &DragMoveFollow::RefreshOriginPos);
  r.Add("Return2OriginPos", static_cast<void (DragMoveFollow::*)()>(&DragMoveFollow::Return2OriginPos));
}

void DragMoveFollow::Awake() {
  EventCallBack::Awake();
  _rectTransform = Component::rectTransform();
  // The gap is taken once, in local coordinates, from how the two objects stand at Awake.
  if (mFollowObj) followObjDisVec = mFollowObj->localPosition() - transform()->localPosition();
}

RectTransform* DragMoveFollow::rectTransform() {
  if (!_rectTransform) _rectTransform = Component::rectTransform();
  return _rectTransform.get();
}

void DragMoveFollow::Start() {
  EventCallBack::Start();
  _originPos = transform()->position();
  onDragDraging = Callback<Vec3>::Bind(this, &DragMoveFollow::FollowStep);
}

void DragMoveFollow::RefreshOriginPos() { _originPos = transform()->position(); }
void DragMoveFollow::Return2OriginPos() { transform()->SetPosition(_originPos); }
Tween DragMoveFollow::Return2OriginPos(float duration) { return Tweens::Move(transform(), _originPos, duration); }

void DragMoveFollow::FollowStep(Vec3 aim) {
  if (!enabelDrag) return;
  transform()->SetPosition(aim);
  if (RectTransform* ref = ParentRect(transform())) ClampLocal(transform(), ref->rect(), offsetX, offsetY);
  // Done after the clamp, so the follower stops together with the element at the edge instead of
  // running on with the pointer.
  if (mFollowObj) mFollowObj->SetLocalPosition(transform()->localPosition() + followObjDisVec);
  onDrag();
}

// ---- RotateNum ----

void RotateNum::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("enableRotate", enableRotate);
}

float RotateNum::FlipTarget(float a) {
  // Angles within 30 degrees of 180 or -180 count as flipped and go back to 0: 190 gives 0, while
  // 0 and 90 give 180. Exactly 150 is outside the band and gives 180.
  return (std::fabs(a - 180) < 30 || std::fabs(a + 180) < 30) ? 0.f : 180.f;
}

void RotateNum::Start() {
  // Replaces the DragMove entry: no home position and no following.
  enabelDrag = false;
  // The flip happens as soon as a drag begins, not on a click.
  onDragBegin = Callback<>::Bind(this, &RotateNum::Flip);
}

void RotateNum::Flip() {
  if (!enableRotate) return;
  float a = transform()->localEulerAngles().z;
  Tweens::LocalRotate(transform(), {0, 0, FlipTarget(a)}, 0.2f);
}

// ---- CommonCar ----

void CommonCar::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("isAutoMove", isAutoMove);
  v("speed", speed);
}

void CommonCar::Update() {
  // This override replaces the base Update, so without this call a car would report no long
  // presses.
  LongPressStep();
  if (!isAutoMove) return;
  Vec3 p = transform()->localPosition();
  // speed is a distance per frame, not per second: a speed of 2 at 60 frames a second covers 120
  // units each second.
  p.x += speed;
  transform()->SetLocalPosition(p);
}

// ---- Balloon_ ----

void Balloon_::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("_isAnim", _isAnim);
  v("_orgLoc", _orgLoc);
  v("_process", _process);
  v("dir", dir);
  v("animDistance", animDistance);
  v("animTime", animTime);
  v("_startPos", _startPos);
  v("_endPos", _endPos);
}

void Balloon_::Methods(MethodRegistrar<Balloon_>& r) { r.Add("Refresh", &Balloon_::Refresh); }

void Balloon_::Start() {
  // Has to run here because it stores the world home position and binds the follow step that makes
  // the balloon draggable.
  DragMove::Start();
  _orgLoc = transform()->localPosition();
  // The bob is centred on the starting place: an animDistance of 40 runs from 20 below to 20
  // above, and a _process of 0.5 is the starting place itself.
  _startPos = _orgLoc - Vec3{0, animDistance / 2, 0};
  _endPos = _orgLoc + Vec3{0, animDistance / 2, 0};
  onDragEnd = Callback<>::Bind(this, &Balloon_::ReturnHome);
  _process = 0.5f;
}

void Balloon_::Update() {
  // Replaces the long-press step: a balloon never reports long presses.
  if (_isAnim || isPressing_) return;
  if (_process >= 1) dir = -1;
  if (_process <= 0) dir = 1;
  // animTime is the time for one pass between the ends: with 2 s and a 0.02 s frame, _process
  // changes by 0.01 a frame. The direction is turned round on the frame after an end is reached.
  _process += Time::deltaTime * static_cast<float>(dir) / animTime;
  transform()->SetLocalPosition(Vec3::Lerp(_startPos, _endPos, _process));
}

void Balloon_::ReturnHome() {
  // Stops the bob while the balloon travels home, since Update would otherwise write its own
  // position over the tween's.
  _isAnim = true;
  _tweener = Tweens::LocalMove(transform(), _orgLoc, 0.5f).OnComplete([this] { _isAnim = false; });
  Return2OriginPos(0.5f);
}

void Balloon_::Refresh() {
  // Restarts the bob from the middle, heading for the upper end.
  _process = 0.5f;
  dir = 1;
  _tweener.Kill();
  // A return cut short never completes; without this the balloon would stay still after a restart.
  _isAnim = false;
  transform()->SetLocalPosition(_orgLoc);
}

// ---- MutiClickEventCallBack ----

void MutiClickEventCallBack::Fields(FieldVisitor& v) {
  v("pointCount", pointCount);
  v("needPointCount", needPointCount);
  v("_intervalTime", _intervalTime);
  v("_lastTime", _lastTime);
  v("onMutiClick", onMutiClick);
}

void MutiClickEventCallBack::OnPointerDown(PointerEventData&) {
  float now = Time::time;
  // The gap is measured from the previous press, not from the first of the series. A gap of
  // exactly _intervalTime starts a new count.
  if (now - _lastTime < _intervalTime - kTimeSlack) pointCount += 1;
  else pointCount = 1;
  // More presses than needPointCount are required: with 2, the third quick press raises the slot.
  // The count is not reset, so a fourth quick press raises it again.
  if (pointCount > needPointCount) onMutiClick();
  _lastTime = now;
}
