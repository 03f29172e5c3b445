// Level 260: a ball machine. The first pull drops the ball blocking the gate; break it, pay with its
// coin, and the second pull brings the gold ball out.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMoveEventTrigger;

class Level260 : public LevelBasePage {
  ZN_COMPONENT(Level260, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> goldBall;
  zn::Ref<zn::RectTransform> ltBall;
  zn::Ref<zn::Button> bottomBall;
  zn::Ref<zn::Button> switchBtn;
  zn::Ref<zn::RectTransform> slit;
  zn::Ref<zn::RectTransform> breakBall;
  zn::Ref<DragMoveEventTrigger> coin;
  std::array<zn::Vec3, 3> _originPos{};
  int _step = 0;
  float _doorY = -450;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void PullLever();
  void BreakBottomBall();
  void PayCoin();
};
