// Level 211: the password is on a note under the keyboard; the answer is the note's localised text.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level211 : public InputNumLevel {
  ZN_COMPONENT(Level211, InputNumLevel)
 public:
  static constexpr const char* kPasswordKey = "level_121_password";
  void Awake() override;
};
