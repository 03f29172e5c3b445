// Level 262: the cat cannot reach the fish on the shelf however it walks and jumps; bring the fish down.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;
class DragMoveEventTrigger;

class Level262 : public LevelBasePage {
  ZN_COMPONENT(Level262, LevelBasePage)
 public:
  zn::Ref<AnimalMove> cat;
  zn::Ref<DragMoveEventTrigger> fish;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  float moveSpeed = 50;
  float jumpSpeed = 200;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
