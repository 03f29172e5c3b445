// The prize wheel of level 256: it stops at 0 degrees when the phone is held upside down and at 180
// otherwise, and reports the orientation it stopped for.
#pragma once

#include "engine/input/Input.h"
#include "game/interaction/AbsLuckySpin.h"
#include "game/interaction/CallbackSlot.h"

class Level256LuckySpin : public AbsLuckySpin {
  ZN_COMPONENT(Level256LuckySpin, AbsLuckySpin)
 public:
  CallbackSlot<zn::DeviceOrientation> onFinish;
  zn::DeviceOrientation _orientation = zn::DeviceOrientation::Portrait;

  void Fields(zn::FieldVisitor& v) override;
  void OnEnable() override;
  float GetTargetAngle() override;
  void WaitOnFinishCall() override;
};
