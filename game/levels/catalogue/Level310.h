// Level 310: the guard by the desk must be knocked out of the way before the apple can be taken.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}  // namespace zn
class DragMoveEventTrigger;

class Level310 : public LevelBasePage {
  ZN_COMPONENT(Level310, LevelBasePage)
 public:
  zn::Ref<zn::Button> appleBtn;
  zn::Ref<DragMoveEventTrigger> hammer;
  zn::Ref<DragMoveEventTrigger> deskLeg1;
  zn::Ref<DragMoveEventTrigger> deskLeg2;
  zn::Ref<zn::RectTransform> human;
  int _step = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void TakeApple();
};
