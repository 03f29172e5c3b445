/*
 * Stops the wheel at one of two angles, by whether the phone is upside down when GetTargetAngle
 * runs, and passes that stored reading to onFinish. Turning the phone later in the spin does not
 * change the report.
 */
#include "game/levels/common/Level256LuckySpin.h"

// The orientation's field names live with level 220's wheel.
#include "game/levels/common/Level220LuckySpin.h"

using namespace zn;

ZN_REGISTER(Level256LuckySpin)

void Level256LuckySpin::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("onFinish", onFinish);
  v("_orientation", _orientation);
}

void Level256LuckySpin::OnEnable() {
  AbsLuckySpin::OnEnable();
  delayToWaitFinishCall = 0;
}

float Level256LuckySpin::GetTargetAngle() {
  if (Input::deviceOrientation() == DeviceOrientation::PortraitUpsideDown) {
    _orientation = DeviceOrientation::PortraitUpsideDown;
    return 0;
  }
  // Landscape counts as Portrait here, while level 220's wheel gives it angles of its own.
  _orientation = DeviceOrientation::Portrait;
  return 180;
}

void Level256LuckySpin::WaitOnFinishCall() { onFinish(_orientation); }
