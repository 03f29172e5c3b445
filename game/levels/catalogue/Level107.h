// Level 107: put the phone face down so the owl gets its dark.
#pragma once

#include "engine/core/Routine.h"
#include "game/play/LevelBasePage.h"

class Level107 : public LevelBasePage {
  ZN_COMPONENT(Level107, LevelBasePage)
 public:
  void Start() override;
  void Refresh() override;

 private:
  zn::Routine MUpdate();
};
