// The prize wheel of level 220 (and of later levels built on it): it stops where the phone's orientation
// at the moment it picks its target points it, and reports that orientation once it has stopped.
#pragma once

#include "engine/input/Input.h"
#include "game/interaction/AbsLuckySpin.h"
#include "game/interaction/CallbackSlot.h"

ZN_ENUM_NAMES(zn::DeviceOrientation,
              "Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown")

class Level220LuckySpin : public AbsLuckySpin {
  ZN_COMPONENT(Level220LuckySpin, AbsLuckySpin)
 public:
  CallbackSlot<zn::DeviceOrientation> onFinish;
  zn::DeviceOrientation _orientation = zn::DeviceOrientation::Portrait;

  void Fields(zn::FieldVisitor& v) override;
  void OnEnable() override;
  float GetTargetAngle() override;
  void WaitOnFinishCall() override;

  // The stopping angle for an orientation and the orientation it is recorded as.
  static float TargetAngleFor(zn::DeviceOrientation o, zn::DeviceOrientation& recorded);
};
