// Level 6: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/play/LevelBasePage.h"

class Level006 : public LevelBasePage {
  ZN_COMPONENT(Level006, LevelBasePage)
};
