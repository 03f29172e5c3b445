// Level 70: the right button changes its picture when it is tapped, and wins.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn

class Level070 : public LevelBasePage {
  ZN_COMPONENT(Level070, LevelBasePage)
 public:
  zn::Ref<zn::Button> tapButton;
  std::shared_ptr<zn::Sprite> sprite;
  zn::Ref<zn::Button> correctBtn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
