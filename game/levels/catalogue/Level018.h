// Level 18: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/play/LevelBasePage.h"

class Level018 : public LevelBasePage {
  ZN_COMPONENT(Level018, LevelBasePage)
};
