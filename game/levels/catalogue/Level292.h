// Level 292: the button sits at the top of a very long list, and the list opens far down it.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class ScrollRect;
}  // namespace zn

class Level292 : public LevelBasePage {
  ZN_COMPONENT(Level292, LevelBasePage)
 public:
  zn::Ref<zn::Button> btn;
  zn::Ref<zn::ScrollRect> scrollRect;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

  static constexpr zn::Vec2 kFarDown{0, 97950};

 private:
  void GoFarDown();
};
