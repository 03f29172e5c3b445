#include "game/interaction/DragMoveEventTrigger.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"

using namespace zn;

ZN_REGISTER(DragMoveEventTrigger)
ZN_REGISTER(LimitDragMoveEventTrigger)
ZN_REGISTER(LimitDragMove)

void DragMoveEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("enableDragMove", enableDragMove);
  v("originPos", originPos);
  v("offset", offset);
}

void DragMoveEventTrigger::Methods(MethodRegistrar<DragMoveEventTrigger>& r) {
  r.Add("RefreshOriginPos", &DragMoveEventTrigger::RefreshOriginPos);
  r.Add("Return2OriginPos", static_cast<void (DragMoveEventTrigger::*)()>(&DragMoveEventTrigger::Return2OriginPos));
}

void DragMoveEventTrigger::Start() {
  Base::Start();
  originPos = transform()->position();
}

bool DragMoveEventTrigger::ProjectPointer(const PointerEventData& e, Vec3& world) {
  Camera* cam = Camera::main();
  RectTransform* rt = rectTransform();
  return cam && rt && cam->ScreenPointToWorldPointInRectangle(rt, e.position, world);
}

void DragMoveEventTrigger::OnBeginDrag(PointerEventData& e) {
  CustomEventTrigger::OnBeginDrag(e);
  Vec3 world;
  if (ProjectPointer(e, world)) offset = world - transform()->position();
}

void DragMoveEventTrigger::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (enableDragMove && ProjectPointer(e, world)) transform()->SetPosition(world - offset);
}

void DragMoveEventTrigger::RefreshOriginPos() { originPos = transform()->position(); }

void DragMoveEventTrigger::Return2OriginPos() { transform()->SetPosition(originPos); }

Tween DragMoveEventTrigger::Return2OriginPos(float duration) { return Tweens::Move(transform(), originPos, duration); }

// ---- barriers ----

namespace barrier_rules {

Vec3 Apply(Vec3 cur, Vec3 aim, const std::vector<float>& barrierX, const std::vector<float>& barrierY) {
  for (float b : barrierX)
    if ((cur.x <= b && aim.x > b) || (cur.x >= b && aim.x < b)) aim.x = cur.x;
  for (float b : barrierY)
    if ((cur.y <= b && aim.y > b) || (cur.y >= b && aim.y < b)) aim.y = cur.y;
  return aim;
}

}  // namespace barrier_rules

namespace {

template <class T>
void VisitLimits(T& t, FieldVisitor& v) {
  v("freezeX", t.freezeX);
  v("freezeY", t.freezeY);
  v("barrierX", t.barrierX);
  v("barrierY", t.barrierY);
  v("isLocalBarrier", t.isLocalBarrier);
}

template <class T>
Vec3 WorldBarrier(T& t, Vec3 aim) {
  return barrier_rules::Apply(t.transform()->position(), aim, t.barrierX, t.barrierY);
}

template <class T>
Vec3 LocalBarrier(T& t, Vec3 aim) {
  Transform* parent = t.transform()->parent();
  if (!parent) return WorldBarrier(t, aim);
  Vec3 a = parent->InverseTransformPoint(aim);
  a = barrier_rules::Apply(t.transform()->localPosition(), a, t.barrierX, t.barrierY);
  return parent->TransformPoint(a);
}

// Pointer point minus grab offset, with the frozen axes held where they are.
template <class T>
Vec3 FrozenAim(T& t, const Vec3& world) {
  Vec3 aim = world - t.offset;
  Vec3 cur = t.transform()->position();
  if (t.freezeX) aim.x = cur.x;
  if (t.freezeY) aim.y = cur.y;
  return aim;
}

}  // namespace

void LimitDragMoveEventTrigger::Fields(FieldVisitor& v) {
  Base::Fields(v);
  VisitLimits(*this, v);
}

Vec3 LimitDragMoveEventTrigger::CheckWorldBarrier(Vec3 aim) { return WorldBarrier(*this, aim); }
Vec3 LimitDragMoveEventTrigger::CheckLocalBarrier(Vec3 aim) { return LocalBarrier(*this, aim); }

void LimitDragMoveEventTrigger::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (!enableDragMove || !ProjectPointer(e, world)) return;
  Vec3 aim = FrozenAim(*this, world);
  aim = isLocalBarrier ? CheckLocalBarrier(aim) : CheckWorldBarrier(aim);
  transform()->SetPosition(aim);
}

void LimitDragMove::Fields(FieldVisitor& v) {
  Base::Fields(v);
  VisitLimits(*this, v);
}

Vec3 LimitDragMove::CheckWorldBarrier(Vec3 aim) { return WorldBarrier(*this, aim); }
Vec3 LimitDragMove::CheckLocalBarrier(Vec3 aim) { return LocalBarrier(*this, aim); }

void LimitDragMove::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (!enableDragMove || !ProjectPointer(e, world)) return;
  Vec3 aim = FrozenAim(*this, world);
  transform()->SetPosition(aim);
  // The first horizontal barrier is a floor in the parent's space: the element slides along it.
  if (!barrierY.empty()) {
    Vec3 local = transform()->localPosition();
    if (local.y < barrierY[0]) transform()->SetLocalPosition({local.x, barrierY[0], local.z});
  }
}
