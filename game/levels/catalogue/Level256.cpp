/*
 * Starts a wheel and judges the angle at which the player's tap stops it. A turn that runs out on
 * its own shows the error through onFinish, while StopTest reports a stop by hand.
 */
#include "game/levels/catalogue/Level256.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/levels/common/Level256LuckySpin.h"

using namespace zn;

ZN_REGISTER(Level256)

void Level256::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("luckySpin", luckySpin);
  v("startBtn", startBtn);
}

bool Level256::OnPrize(float wheelAngle) {
  float a = AbsLuckySpin::ClampAngle(wheelAngle);
  // Both ends count: 266 and 330 win, 265 does not.
  return a >= kPrizeFrom && a <= kPrizeTo;
}

void Level256::Start() {
  LevelBasePage::Start();
  if (!luckySpin) return;
  luckySpin->onFinish = CallbackSlot<DeviceOrientation>::CallbackType([this](DeviceOrientation) {
    if (!_stoppedByHand && !isLevelComplete) ShowError({});
  });
  if (Button* wheel = luckySpin->GetComponent<Button>())
    wheel->onClick.AddListener(Callback<>([this] { StopTest(); }));
  if (startBtn)
    startBtn->onClick.AddListener(Callback<>([this] {
      // Ignoring taps during a turn also keeps _stoppedByHand from being cleared halfway through
      // one.
      if (!luckySpin->IsStoped()) return;
      _stoppedByHand = false;
      luckySpin->StartTurn(1);
    }));
}

void Level256::StopTest() {
  if (luckySpin->IsStoped() || isLevelComplete) return;
  // Stopped before the angle is read, so the judged angle is the one the player sees.
  luckySpin->ForceStop();
  _stoppedByHand = true;
  if (OnPrize(luckySpin->transform()->localEulerAngles().z)) Completion({});
  else ShowError({});
}
