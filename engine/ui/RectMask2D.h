// Clips the interface elements below it to its own rectangle: hits outside it are ignored, and the
// renderer scissors the subtree to it (scroll view viewports).
#pragma once

#include "engine/core/Component.h"

namespace zn {

class RectMask2D : public Component {
  ZN_COMPONENT(RectMask2D, Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
};

}  // namespace zn
