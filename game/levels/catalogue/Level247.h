// Level 247: a typed answer whose word depends on the language the question is read in.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level247 : public InputNumLevel {
  ZN_COMPONENT(Level247, InputNumLevel)
 public:
  static constexpr const char* kAnswerKey = "aa";
  void Start() override;
};
