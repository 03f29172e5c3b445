#include "game/levels/common/Level256LuckySpin.h"

using namespace zn;

// The same names wherever the orientation is a template field (identical in every unit that has them).
ZN_ENUM_NAMES(zn::DeviceOrientation,
              "Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown")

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
  _orientation = DeviceOrientation::Portrait;
  return 180;
}

void Level256LuckySpin::WaitOnFinishCall() { onFinish(_orientation); }
