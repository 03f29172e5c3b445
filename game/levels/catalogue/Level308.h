// Level 308: the apple is on a tall desk; pull both its legs out to bring it down before reaching.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}  // namespace zn
class DragMoveEventTrigger;

class Level308 : public LevelBasePage {
  ZN_COMPONENT(Level308, LevelBasePage)
 public:
  zn::Ref<zn::Button> appleBtn;
  zn::Ref<DragMoveEventTrigger> hammer;
  zn::Ref<DragMoveEventTrigger> deskLeg1;
  zn::Ref<DragMoveEventTrigger> deskLeg2;
  zn::Ref<zn::RectTransform> deskBottom;
  zn::Ref<zn::GameObject> human;
  int _step = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void TakeApple();
};
