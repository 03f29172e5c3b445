// Level 51: the rabbit cannot cross the gap to the carrot, but the carrot can come to the rabbit.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;
class DragMove;

class Level051 : public LevelBasePage {
  ZN_COMPONENT(Level051, LevelBasePage)
 public:
  zn::Ref<AnimalMove> animalMove;
  zn::Ref<zn::Button> leftButton;
  zn::Ref<zn::Button> rightButton;
  zn::Ref<zn::Button> jumpButton;
  zn::Ref<DragMove> huluobo;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // The carrot is close enough to eat: less than 150 units from the rabbit.
  bool CarrotReached() const;
};
