// Level 116: shake the bottle before the cork will pop.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class Shake;

class Level116 : public LevelBasePage {
  ZN_COMPONENT(Level116, LevelBasePage)
 public:
  zn::Ref<zn::Image> bottleImg;
  zn::Ref<zn::Button> bottleOpenBtn;
  zn::Ref<Shake> _shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Shaken(bool shaken);
};
