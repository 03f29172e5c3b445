// Level 3: one right button and one wrong one.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level003 : public LevelBasePage {
  ZN_COMPONENT(Level003, LevelBasePage)
 public:
  zn::Ref<zn::Button> btn;
  zn::Ref<zn::Button> errorBtn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
