// Level 23: right and wrong buttons; the rabbit in the question is drawn invisible.
#pragma once

#include <string>

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level023 : public CorrectErrorButtonsLevel {
  ZN_COMPONENT(Level023, CorrectErrorButtonsLevel)
 public:
  void LanguageSwitch() override;
};
