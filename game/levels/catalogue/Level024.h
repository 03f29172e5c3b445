// Level 24: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/play/LevelBasePage.h"

class Level024 : public LevelBasePage {
  ZN_COMPONENT(Level024, LevelBasePage)
};
