// Level 4: movable buttons; the right one may lie under the others.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level004 : public LevelBasePage {
  ZN_COMPONENT(Level004, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> allButtons;
  zn::Ref<DragMoveEventTrigger> correctButton;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
