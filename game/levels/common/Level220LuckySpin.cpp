/*
 * Chooses the wheel's stopping angle from the phone's orientation and hands the orientation
 * recorded with it to onFinish. GetTargetAngle has to run before WaitOnFinishCall, because it
 * fills _orientation.
 */
#include "game/levels/common/Level220LuckySpin.h"

using namespace zn;

ZN_REGISTER(Level220LuckySpin)

void Level220LuckySpin::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("onFinish", onFinish);
  v("_orientation", _orientation);
}

void Level220LuckySpin::OnEnable() {
  AbsLuckySpin::OnEnable();
  delayToWaitFinishCall = 0;
}

float Level220LuckySpin::TargetAngleFor(DeviceOrientation o, DeviceOrientation& recorded) {
  recorded = o;
  switch (o) {
    case DeviceOrientation::PortraitUpsideDown:
      return 0;
    case DeviceOrientation::LandscapeLeft:
      return 90;
    case DeviceOrientation::LandscapeRight:
      return -90;
    default:
      // Upright, flat and unknown readings are all recorded as Portrait, so just four values are
      // ever recorded here.
      recorded = DeviceOrientation::Portrait;
      return 180;
  }
}

float Level220LuckySpin::GetTargetAngle() { return TargetAngleFor(Input::deviceOrientation(), _orientation); }

void Level220LuckySpin::WaitOnFinishCall() { onFinish(_orientation); }
