// Level 294: an axe falls spinning; catch it by the handle, not the blade.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level294 : public LevelBasePage {
  ZN_COMPONENT(Level294, LevelBasePage)
 public:
  zn::Ref<zn::Transform> axeTransform;
  zn::Ref<DragMove> handle;
  bool _finished = false;
  zn::Vec3 _axePos;
  float _angle = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

  static constexpr float kSpin = 100, kFall = 80, kFloor = -650, kCatch = 50;
};
