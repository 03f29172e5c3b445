// Level 169: type how many nines are written from 1 to 100 (20).
#pragma once

#include "game/levels/common/TypedNumber.h"

class Level169 : public TypedNumberLevel {
  ZN_COMPONENT(Level169, TypedNumberLevel)
 public:
  Level169() { correctValue = 20; }
};
