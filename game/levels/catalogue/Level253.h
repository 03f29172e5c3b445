// Level 253: the button only shows on a screen turned up to full brightness.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level253 : public LevelBasePage {
  ZN_COMPONENT(Level253, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> mask;
  zn::Ref<zn::Button> btn;
  bool _showBtn = false;
  static constexpr float kBrightEnough = 0.95f;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
};
