// Level 11: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/play/LevelBasePage.h"

class Level011 : public LevelBasePage {
  ZN_COMPONENT(Level011, LevelBasePage)
};
