// Level 65: a counting level whose picker starts at 4, not 0.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level065 : public SelectNumLevel {
  ZN_COMPONENT(Level065, SelectNumLevel)
 public:
  void Refresh() override;
};
