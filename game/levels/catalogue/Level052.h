// Level 52: the visible car is coupled to the red one 750 units to its left; park the red car.
#pragma once

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

class LimitDragMoveEventTrigger;

class Level052 : public LevelBasePage {
  ZN_COMPONENT(Level052, LevelBasePage)
 public:
  float disX = 750;
  float aimMin = 0;
  float aimMax = 0;
  zn::Ref<LimitDragMoveEventTrigger> rightCar;
  zn::Ref<LimitDragMoveEventTrigger> leftCar;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kLateUpdate; }
  void Start() override;
  void LateUpdate() override;
  void Refresh() override;
  bool Parked() const;

 private:
  void Follow(LimitDragMoveEventTrigger* driver);
  // The car the finger moves; the other follows it once the frame's drag steps are done.
  LimitDragMoveEventTrigger* driver_ = nullptr;
};
