// Level 232: the button does exactly what it says.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn

class Level232 : public LevelBasePage {
  ZN_COMPONENT(Level232, LevelBasePage)
 public:
  zn::Ref<zn::Button> button;
  zn::Ref<zn::Image> imageOff;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
