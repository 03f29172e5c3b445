// Triggers that make an interface element follow the finger, keeping the grab point under it, with a
// home position to return to; the Limit variants freeze axes and stop at barrier lines or a floor.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/interaction/CustomEventTrigger.h"

class DragMoveEventTrigger : public CustomEventTrigger {
  ZN_COMPONENT(DragMoveEventTrigger, CustomEventTrigger)
 public:
  bool enableDragMove = true;
  zn::Vec3 originPos;
  zn::Vec3 offset;
  // Raised after each drag step has moved the element (onDrag comes before the move), so a test of
  // where it now stands sees this step.
  CallbackSlot<zn::PointerEventData&> onDragMoved;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<DragMoveEventTrigger>& r);

  void Start() override;
  void OnBeginDrag(zn::PointerEventData& e) override;
  void OnDrag(zn::PointerEventData& e) override;

  zn::Vec3 GetOriginPos() const { return originPos; }
  void RefreshOriginPos();
  void Return2OriginPos();
  zn::Tween Return2OriginPos(float duration);

 protected:
  // The pointer projected through the main camera onto the element's plane.
  bool ProjectPointer(const zn::PointerEventData& e, zn::Vec3& world);
  bool ProjectScreenPoint(zn::Vec2 screen, zn::Vec3& world);
};

// What the two limited drags share: frozen axes and barrier lines.
class LimitDragBase : public DragMoveEventTrigger {
  ZN_COMPONENT(LimitDragBase, DragMoveEventTrigger)
 public:
  bool freezeX = false;
  bool freezeY = false;
  std::vector<float> barrierX;
  std::vector<float> barrierY;
  bool isLocalBarrier = true;

  void Fields(zn::FieldVisitor& v) override;
  zn::Vec3 CheckWorldBarrier(zn::Vec3 aim);
  zn::Vec3 CheckLocalBarrier(zn::Vec3 aim);

 protected:
  LimitDragBase() = default;
  // The pointer point minus the grab offset, with the frozen axes held where they are.
  zn::Vec3 FrozenAim(const zn::Vec3& world);
};

// Stops at the barrier lines.
class LimitDragMoveEventTrigger : public LimitDragBase {
  ZN_COMPONENT(LimitDragMoveEventTrigger, LimitDragBase)
 public:
  void OnDrag(zn::PointerEventData& e) override;
};

// Slides along the first horizontal barrier as a floor.
class LimitDragMove : public LimitDragBase {
  ZN_COMPONENT(LimitDragMove, LimitDragBase)
 public:
  void OnDrag(zn::PointerEventData& e) override;
};

namespace barrier_rules {
// An axis value that would cross (or leave) a barrier line keeps its current value.
zn::Vec3 Apply(zn::Vec3 cur, zn::Vec3 aim, const std::vector<float>& barrierX, const std::vector<float>& barrierY);
}  // namespace barrier_rules
