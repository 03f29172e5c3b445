// Level 192: lay the phone face down for two seconds (the light goes out), then face up again.
#pragma once

#include "game/play/LevelBasePage.h"

class Level192 : public LevelBasePage {
  ZN_COMPONENT(Level192, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> lightOnGo;
  zn::Ref<zn::GameObject> lightOffGo;
  float _faceDownStartTime = -1;
  bool _isFaceDown = false;
  float _needFaceDownTime = 2;
  bool _isReadyCompletion = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
};
