// Level 31: among round things, tap the plate (the button named "panzi").
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level031 : public LevelBasePage {
  ZN_COMPONENT(Level031, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> list;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
