// Level 220: the wheel stops on the prize only when the phone is upside down as it picks its target.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class Level220LuckySpin;

class Level220 : public LevelBasePage {
  ZN_COMPONENT(Level220, LevelBasePage)
 public:
  zn::Ref<Level220LuckySpin> luckySpin;
  zn::Ref<zn::Button> startBtn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
