// Level 161: type a die lying with one pip on top: the number on the face it lies on (6).
#pragma once

#include "game/levels/common/TypedNumber.h"

class Level161 : public TypedNumberLevel {
  ZN_COMPONENT(Level161, TypedNumberLevel)
 public:
  Level161() { correctValue = 6; }
};
