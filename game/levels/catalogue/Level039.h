// Level 39: tap the button itself, not the word "button".
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level039 : public LevelBasePage {
  ZN_COMPONENT(Level039, LevelBasePage)
 public:
  zn::Ref<zn::Button> textBtn;
  zn::Ref<zn::Button> jButton;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
