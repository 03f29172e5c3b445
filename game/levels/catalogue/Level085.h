// Level 85: of the buttons, only the one named White is right.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level085 : public LevelBasePage {
  ZN_COMPONENT(Level085, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btnlist;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
