// Level 178: lift the stone high and drop it on the bridge three times, so the bridge drops and the
// car's barrier is lifted; then drag the car across.
#pragma once

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

class LimitDragMove;
class LimitDragMoveEventTrigger;

class Level178 : public LevelBasePage {
  ZN_COMPONENT(Level178, LevelBasePage)
 public:
  // A drag that brings the stone this high (local y) makes its fall a hit.
  static constexpr float kHighEnough = -160;
  zn::Ref<LimitDragMoveEventTrigger> car;
  zn::Ref<LimitDragMove> stone;
  zn::Ref<LimitDragMoveEventTrigger> bridge;
  float barrier = 0;
  float carAimMin = 0;
  int _strikeTime = 0;
  zn::Tween _stoneDownTween;
  bool theStoneDragTriggerHit = false;
  zn::Vec3 stoneDefPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void StoneDropped();
  void Hit();
  void ShowBridge(int stage);
};
