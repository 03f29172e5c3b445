// Level 282: the book of answers is the wrong thing to tap; the button that is itself "correct" wins.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level282 : public LevelBasePage {
  ZN_COMPONENT(Level282, LevelBasePage)
 public:
  zn::Ref<zn::Button> bookButton, correctButton;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
