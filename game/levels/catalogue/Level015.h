// Level 15: the answer is the question itself.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level015 : public LevelBasePage {
  ZN_COMPONENT(Level015, LevelBasePage)
 public:
  zn::Ref<zn::Button> btn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
