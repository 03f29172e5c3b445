// Level 29: the second button is the right one.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level029 : public LevelBasePage {
  ZN_COMPONENT(Level029, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> List;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
