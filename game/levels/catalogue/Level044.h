// Level 44: cover the monkey's eyes, holding the finger on them for more than two seconds.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level044 : public LevelBasePage {
  ZN_COMPONENT(Level044, LevelBasePage)
 public:
  zn::Ref<zn::Image> seeNothingImg;
  zn::Ref<DragMove> hideDM;
  float hideTime = 2;
  float _pointDownTime = 0;
  bool _isPress = false;
  bool _finish = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnCompletion() override;
};
