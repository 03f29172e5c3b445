/*
 * Moves an element with the pointer by storing the gap between grab point and element when a drag
 * begins and subtracting it on each step. Positions and the gap are in world space; barriers may
 * be in the parent's space. The limited drags reuse the projection and the gap but replace the
 * move step, passing the aim through frozen axes and then through barrier lines or a floor. The
 * home position is taken in Start and can be taken again later.
 */
#include "game/interaction/DragMoveEventTrigger.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"

using namespace zn;

ZN_REGISTER(DragMoveEventTrigger)
ZN_REGISTER(LimitDragBase)
ZN_REGISTER(LimitDragMoveEventTrigger)
ZN_REGISTER(LimitDragMove)

void DragMoveEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("enableDragMove", enableDragMove);
  v("originPos", originPos);
  v("offset", offset);
  v("onDragMoved", onDragMoved);
}

void DragMoveEventTrigger::Methods(MethodRegistrar<DragMoveEventTrigger>& r) {
  r.Add("RefreshOriginPos", &DragMoveEventTrigger::RefreshOriginPos);
  // The cast picks the overload without arguments; the name alone would be ambiguous with the one
  // that returns a Tween.
  r.Add("Return2OriginPos", static_cast<void (DragMoveEventTrigger::*)()>(&DragMoveEventTrigger::Return2OriginPos));
}

void DragMoveEventTrigger::Start() {
  Base::Start();
  // Overwrites whatever originPos held before. An element placed elsewhere after Start needs
  // RefreshOriginPos, or it returns to the old spot.
  originPos = transform()->position();
}

bool DragMoveEventTrigger::ProjectPointer(const PointerEventData& e, Vec3& world) { return ProjectScreenPoint(e.position, world); }

bool DragMoveEventTrigger::ProjectScreenPoint(Vec2 screen, Vec3& world) {
  Camera* cam = Camera::main();
  RectTransform* rt = rectTransform();
  // Use world only when this returns true; without a main camera or a rectangle transform it is
  // left untouched.
  return cam && rt && cam->ScreenPointToWorldPointInRectangle(rt, screen, world);
}

void DragMoveEventTrigger::OnBeginDrag(PointerEventData& e) {
  CustomEventTrigger::OnBeginDrag(e);
  // The grab point is where the finger went down: taken when the drag begins, past the threshold,
  // the picture would trail the finger by the threshold for the whole drag.
  Vec3 world;
  if (ProjectScreenPoint(e.pressPosition, world)) offset = world - transform()->position();
}

void DragMoveEventTrigger::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  // Pressed at x 130 on an element at 100, the offset is 30, so a pointer at 150 puts the element
  // at 120.
  if (enableDragMove && ProjectPointer(e, world)) transform()->SetPosition(world - offset);
  // Raised even when dragging is disabled or the projection failed, whereas the limited drags
  // return before this call in those cases.
  onDragMoved(e);
}

void DragMoveEventTrigger::RefreshOriginPos() { originPos = transform()->position(); }

void DragMoveEventTrigger::Return2OriginPos() { transform()->SetPosition(originPos); }

Tween DragMoveEventTrigger::Return2OriginPos(float duration) { return Tweens::Move(transform(), originPos, duration); }

// ---- barriers ----

namespace barrier_rules {

Vec3 Apply(Vec3 cur, Vec3 aim, const std::vector<float>& barrierX, const std::vector<float>& barrierY) {
  // A blocked axis keeps its value and is not moved up to the line: with a barrier at 100, going
  // from 90 to 120 stays at 90. Once reset, the axis matches no further line, so the order of the
  // barriers does not matter. The other axis still moves.
  for (float b : barrierX)
    if ((cur.x <= b && aim.x > b) || (cur.x >= b && aim.x < b)) aim.x = cur.x;
  for (float b : barrierY)
    if ((cur.y <= b && aim.y > b) || (cur.y >= b && aim.y < b)) aim.y = cur.y;
  return aim;
}

}  // namespace barrier_rules

void LimitDragBase::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("freezeX", freezeX);
  v("freezeY", freezeY);
  v("barrierX", barrierX);
  v("barrierY", barrierY);
  v("isLocalBarrier", isLocalBarrier);
}

Vec3 LimitDragBase::CheckWorldBarrier(Vec3 aim) {
  return barrier_rules::Apply(transform()->position(), aim, barrierX, barrierY);
}

Vec3 LimitDragBase::CheckLocalBarrier(Vec3 aim) {
  Transform* parent = transform()->parent();
  if (!parent) return CheckWorldBarrier(aim);
  // The aim is taken into the parent's space and back, so the lines move, turn and scale with the
  // parent.
  Vec3 a = parent->InverseTransformPoint(aim);
  a = barrier_rules::Apply(transform()->localPosition(), a, barrierX, barrierY);
  return parent->TransformPoint(a);
}

Vec3 LimitDragBase::FrozenAim(const Vec3& world) {
  Vec3 aim = world - offset;
  // Freezing works on world axes, even when the barriers are local.
  Vec3 cur = transform()->position();
  if (freezeX) aim.x = cur.x;
  if (freezeY) aim.y = cur.y;
  return aim;
}

void LimitDragMoveEventTrigger::OnDrag(PointerEventData& e) {
  // Calls the trigger's handler and not DragMoveEventTrigger's, which would move the element to
  // the unlimited aim first.
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (!enableDragMove || !ProjectPointer(e, world)) return;
  Vec3 aim = FrozenAim(world);
  aim = isLocalBarrier ? CheckLocalBarrier(aim) : CheckWorldBarrier(aim);
  transform()->SetPosition(aim);
  onDragMoved(e);
}

void LimitDragMove::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (!enableDragMove || !ProjectPointer(e, world)) return;
  Vec3 aim = FrozenAim(world);
  transform()->SetPosition(aim);
  // The first horizontal barrier is a floor in the parent's space: the element slides along it.
  if (!barrierY.empty()) {
    Vec3 local = transform()->localPosition();
    // Only the first entry of barrierY counts here; barrierX and isLocalBarrier are not consulted.
    // With a floor at -200, a local y of -250 becomes -200 while x keeps following the pointer.
    if (local.y < barrierY[0]) transform()->SetLocalPosition({local.x, barrierY[0], local.z});
  }
  onDragMoved(e);
}
