// Level 163: type the sheep left when all but 410 of them ran away (410).
#pragma once

#include "game/levels/common/TypedNumber.h"

class Level163 : public TypedNumberLevel {
  ZN_COMPONENT(Level163, TypedNumberLevel)
 public:
  Level163() { correctValue = 410; }
};
