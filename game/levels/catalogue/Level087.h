// Level 87: the person must drop straight down to the goal: take away what holds them up (or walk).
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;
class DragMove;

class Level087 : public LevelBasePage {
  ZN_COMPONENT(Level087, LevelBasePage)
 public:
  zn::Ref<AnimalMove> ren;
  zn::Ref<DragMove> dragMove;
  zn::Ref<zn::Button> leftbtn;
  zn::Ref<zn::Button> rightbtn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
