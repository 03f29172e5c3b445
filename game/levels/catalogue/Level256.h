// Level 256: start the prize wheel and stop it by hand while the gift is under the pointer; left to
// itself it always stops on a blank.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class Level256LuckySpin;

class Level256 : public LevelBasePage {
  ZN_COMPONENT(Level256, LevelBasePage)
 public:
  zn::Ref<Level256LuckySpin> luckySpin;
  zn::Ref<zn::Button> startBtn;
  static constexpr float kPrizeFrom = 266;
  static constexpr float kPrizeTo = 330;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void StopTest();
  static bool OnPrize(float wheelAngle);

 private:
  // Set when the player stops the wheel; a turn that then ends on its own reports nothing more.
  bool _stoppedByHand = false;
};
