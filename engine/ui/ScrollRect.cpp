/*
 * Scrolls a content rectangle inside a viewport by changing its anchored position. Drags, the
 * wheel, scrollbars, the normalized setters and the inertia or spring step in LateUpdate all move
 * it. Limits come from CalculateOffset, which compares content and view bounds in the viewport's
 * local space and returns the correction that brings the content back to its edge. `velocity_`
 * links the parts: dragging builds it up, LateUpdate spends it, and a press or wheel step clears
 * it. LateUpdate also compares the state with the previous frame, and only there are the
 * scrollbars updated and `onValueChanged` raised, whatever caused the move.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Scrollbar.h"

ZN_ENUM_NAMES(zn::ScrollRect::MovementType, "Unrestricted, Elastic, Clamped")

namespace zn {

ZN_REGISTER(ScrollRect)

namespace {

// Turns an overshoot into a resisted one that keeps its sign and approaches viewSize without
// reaching it. An overshoot of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48. An
// empty view returns 0 and avoids the division.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards target over roughly smoothTime seconds.
float SmoothDamp(float current, float target, float& vel, float smoothTime, float dt) {
  // Keeps the division below valid when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // A rational approximation of exp(-x). It stays between 0 and 1 for any positive step, so a long
  // frame cannot make the spring blow up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (vel + omega * change) * dt;
  vel = (vel - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or passed the target, seen from the side it started on; it then
  // lands exactly there and stops instead of swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    vel = 0;
  }
  return out;
}

bool Same(const Rect& a, const Rect& b) {
  return a.min() == b.min() && a.size() == b.size();
}

}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
  v("content", content);
  v("viewport", viewport);
  v("horizontal", horizontal);
  v("vertical", vertical);
  v("movementType", movementType);
  v("elasticity", elasticity);
  v("inertia", inertia);
  v("decelerationRate", decelerationRate);
  v("scrollSensitivity", scrollSensitivity);
  v("horizontalScrollbar", horizontalScrollbar);
  v("verticalScrollbar", verticalScrollbar);
  v("onValueChanged", onValueChanged);
}

void ScrollRect::Methods(MethodRegistrar<ScrollRect>& r) {
  r.Add("StopMovement", &ScrollRect::StopMovement);
  r.Add("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
  r.Add("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::Awake() { EventSystem::Install(); }
void ScrollRect::OnEnable() { HookScrollbars(true); }
// Dropping the drag and the velocity keeps a view that is enabled again from continuing an old
// movement.
void ScrollRect::OnDisable() {
  HookScrollbars(false);
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::HookScrollbars(bool on) {
  // Listeners are removed through the remembered bars, not the public fields, which may point
  // elsewhere by now. Removing first also keeps a repeated call from adding a second listener. A
  // bar assigned while enabled gets its listener on the next OnEnable.
  if (Scrollbar* h = hookedH_.get()) h->onValueChanged.listeners.RemoveOwner(this);
  if (Scrollbar* v = hookedV_.get()) v->onValueChanged.listeners.RemoveOwner(this);
  hookedH_.reset();
  hookedV_.reset();
  if (!on) return;
  if (Scrollbar* h = horizontalScrollbar.get()) {
    h->onValueChanged.AddListener(Callback<float>::Bind(this, &ScrollRect::OnHorizontalBar));
    hookedH_ = h;
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    v->onValueChanged.AddListener(Callback<float>::Bind(this, &ScrollRect::OnVerticalBar));
    hookedV_ = v;
  }
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return rectTransform();
}

Rect ScrollRect::viewBounds() const {
  RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

// Takes the smallest box around the content's four corners after moving them from world space into
// the view's local space. Without content or view it is an empty rectangle.
Rect ScrollRect::contentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Mat4 toView = v->worldToLocalMatrix();
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (auto& w : corners) {
    Vec3 p = toView.MultiplyPoint(w);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  Rect b{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
  // Content smaller than the view behaves as view-sized, placed by the content's pivot.
  Rect view = viewBounds();
  Vec2 pivot = c->pivot;
  if (b.width < view.width) {
    float excess = view.width - b.width;
    b.x -= excess * pivot.x;
    b.width = view.width;
  }
  if (b.height < view.height) {
    // With pivot y 1, a content height of 300 in a view of 400 moves the bottom edge down by 100
    // and leaves the top where it was.
    float excess = view.height - b.height;
    b.y -= excess * pivot.y;
    b.height = view.height;
  }
  return b;
}

// `delta` is a move still to be made, so callers can test a position before applying it. With the
// view from 0 to 400 and content from -50 to 950, a delta of 80 puts the left edge at 30 and
// yields -30. Since contentBounds is at least as large as the view, only one edge per axis can be
// exposed. A disabled axis yields 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view = viewBounds(), cb = contentBounds();
  Vec2 mn = cb.min() + delta, mx = cb.max() + delta;
  if (horizontal) {
    if (mn.x > view.xMin()) offset.x = view.xMin() - mn.x;
    else if (mx.x < view.xMax()) offset.x = view.xMax() - mx.x;
  }
  if (vertical) {
    if (mx.y < view.yMax()) offset.y = view.yMax() - mx.y;
    else if (mn.y > view.yMin()) offset.y = view.yMin() - mn.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  // An axis that may not scroll keeps its current value, so callers can pass a full position
  // without checking the flags.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) c->SetAnchoredPosition(p);
}

// The cursor is expressed in the viewport's local space, which does not move with the content;
// measuring against the content would feed its own motion back into the drag.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
  Camera* cam = e.pressEventCamera ? e.pressEventCamera : Camera::main();
  return cam->ScreenPointToLocalPointInRectangle(View(), e.position, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  // A press alone stops coasting content, before any drag begins.
  if (e.button == InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !content) return;
  if (!LocalCursor(e, pointerStart_)) return;
  // The drag is computed from these two start points each time, so rounding does not build up over
  // many events.
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != InputButton::Left || !content) return;
  Vec2 local;
  if (!LocalCursor(e, local)) return;
  Vec2 pos = contentStart_ + (local - pointerStart_);
  // Adding the offset puts the content exactly on its edge, where Clamped leaves it. Elastic then
  // lets part of the overshoot back in: pulled 100 too far in a view of 400, the offset is -100
  // and the content ends about 48 past the edge.
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = viewBounds();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  // The velocity is kept, so LateUpdate can carry the movement on.
  if (e.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content) return;
  Vec2 d = e.scrollDelta;
  // A vertical-only view takes the wheel vertically, a horizontal-only one horizontally.
  if (vertical && !horizontal) {
    if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    d.x = 0;
  } else if (horizontal && !vertical) {
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0;
  }
  // Wheel up shows what is above: the content moves down.
  Vec2 pos = content->anchoredPosition() - Vec2{-d.x, d.y} * scrollSensitivity;
  // Only Clamped is limited here; in Elastic mode the spring in LateUpdate brings an overshoot
  // back.
  if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition());
  SetContentPosition(pos);
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis ? pos.y : pos.x;
      float& vel = axis ? velocity_.y : velocity_.x;
      float off = axis ? offset.y : offset.x;
      // Each axis is treated on its own: past an elastic edge the spring takes over, even without
      // inertia, while the other axis may still coast.
      if (movementType == MovementType::Elastic && off != 0) {
        p = SmoothDamp(p, p + off, vel, elasticity, dt);
        if (std::fabs(vel) < 1) vel = 0;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135 a velocity of 1000 is
        // 135 after one second, however many frames that took. Speeds below 1 are cut to 0, or the
        // tail would keep the view moving for long.
        vel *= std::pow(decelerationRate, dt);
        if (std::fabs(vel) < 1) vel = 0;
        p += vel * dt;
      } else {
        vel = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    // Has to run before `prevPosition_` is updated below, or the difference would be 0. The blend
    // smooths uneven pointer steps: at dt 0.02 the new speed counts for 0.2.
    Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, fresh, dt * 10);
  }
  Rect view = viewBounds(), cb = contentBounds();
  Vec2 now = c->anchoredPosition();
  // The first pass has nothing to compare with: it sets the scrollbars and stores the state but
  // raises no event.
  if (!havePrev_ || !Same(view, prevView_) || !Same(cb, prevContent_) || now != prevPosition_) {
    UpdateScrollbars();
    if (havePrev_) onValueChanged.Invoke(normalizedPosition());
    prevView_ = view;
    prevContent_ = cb;
    prevPosition_ = now;
    havePrev_ = true;
  }
}

float ScrollRect::horizontalNormalizedPosition() {
  Rect view = viewBounds(), cb = contentBounds();
  float hidden = cb.width - view.width;
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other. Otherwise content 1000 wide with its left edge 150 before that of a view of 400 gives
  // 150 / 600 = 0.25.
  if (hidden <= 0.0001f) return view.xMin() > cb.xMin() ? 1.0f : 0.0f;
  return (view.xMin() - cb.xMin()) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
  Rect view = viewBounds(), cb = contentBounds();
  float hidden = cb.height - view.height;
  if (hidden <= 0.0001f) return view.yMin() > cb.yMin() ? 1.0f : 0.0f;
  // Measured from the bottom edges, so a list scrolled to its top gives 1.
  return (view.yMin() - cb.yMin()) / hidden;
}

Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalized(p.x, 0);
  SetNormalized(p.y, 1);
}

// The inverse of the getters. With view minimum 0, 600 hidden and the content's edge at -150, a
// value of 0.5 targets -300 and moves the content by -150. Values outside 0 to 1 are not clamped
// here, and non-finite ones are ignored.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content.get();
  if (!c || !std::isfinite(value)) return;
  Rect view = viewBounds(), cb = contentBounds();
  float hidden = axis ? cb.height - view.height : cb.width - view.width;
  float viewMin = axis ? view.yMin() : view.xMin();
  float contentMin = axis ? cb.yMin() : cb.xMin();
  float target = viewMin - value * hidden;
  Vec2 pos = c->anchoredPosition();
  (axis ? pos.y : pos.x) += target - contentMin;
  // Tiny differences are skipped, which also leaves the velocity alone.
  if ((pos - c->anchoredPosition()).Length() > 0.01f) {
    c->SetAnchoredPosition(pos);
    (axis ? velocity_.y : velocity_.x) = 0;
  }
}

void ScrollRect::UpdateScrollbars() {
  Rect view = viewBounds(), cb = contentBounds();
  if (Scrollbar* h = horizontalScrollbar.get()) {
    // The handle covers the visible share: a view of 400 over content of 1000 gives 0.4. The value
    // is set without notifying, because the bar's event is bound to SetNormalized and would turn
    // this display update into a scroll command.
    h->SetSize(cb.width > 0 ? std::clamp(view.width / cb.width, 0.0f, 1.0f) : 1);
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    v->SetSize(cb.height > 0 ? std::clamp(view.height / cb.height, 0.0f, 1.0f) : 1);
    v->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

}  // namespace zn
