// Level 182: the drawbridge runs on sunshine; move the cloud off the sun, then drive across.
#pragma once

#include "game/play/LevelBasePage.h"

class LimitDragMoveEventTrigger;

class Level182 : public LevelBasePage {
  ZN_COMPONENT(Level182, LevelBasePage)
 public:
  zn::Ref<LimitDragMoveEventTrigger> car;
  zn::Ref<LimitDragMoveEventTrigger> cloud;
  zn::Ref<LimitDragMoveEventTrigger> bridge;
  float barrier = 0;
  float carAimMin = 0;
  float cloudXMin = 0;
  float cloudXMax = 0;
  bool _isBridgeMove = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
