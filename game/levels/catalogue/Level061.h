// Level 61: a plain component with no entries of its own; the template carries the level component
// beside it and wires the puzzle.
#pragma once

#include "engine/core/Component.h"

class Level061 : public zn::Component {
  ZN_COMPONENT(Level061, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};
