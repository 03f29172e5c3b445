// Level 12: the rule is wired in its template; the class only names the level.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level012 : public OrderClickLevel {
  ZN_COMPONENT(Level012, OrderClickLevel)
};
