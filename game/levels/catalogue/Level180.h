// Level 180: turn the number upside down by dragging over it.
#pragma once

#include "game/play/LevelBasePage.h"

class CustomEventTrigger;

class Level180 : public LevelBasePage {
  ZN_COMPONENT(Level180, LevelBasePage)
 public:
  zn::Ref<CustomEventTrigger> numDM;
  float _speed = 3;
  zn::Vec2 _lastPoint;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // The turn of one drag step: -speed when the pointer went right (or else up), +speed when it went
  // left (or else down), none when it stood still.
  static float StepTurn(zn::Vec2 from, zn::Vec2 to, float speed);
  // A z angle strictly within 15 degrees of upside down.
  static bool UpsideDown(float zDegrees);
};
