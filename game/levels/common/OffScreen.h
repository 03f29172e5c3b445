// Marks an element a level places off the screen on purpose (a coupled car that another one pulls
// in): the layout check does not ask for it to lie on the screen.
#pragma once

#include "engine/core/Component.h"

class OffScreen : public zn::Component {
  ZN_COMPONENT(OffScreen, zn::Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};
