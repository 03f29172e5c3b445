// Level 20: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/play/LevelBasePage.h"

class Level020 : public LevelBasePage {
  ZN_COMPONENT(Level020, LevelBasePage)
};
