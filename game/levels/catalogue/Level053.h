// Level 53: the boat is too small for the family: spread two fingers to make it bigger.
#pragma once

#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level053 : public LevelBasePage {
  ZN_COMPONENT(Level053, LevelBasePage)
 public:
  zn::Ref<zn::Transform> chuanTransform;
  TouchZoom _touchZoom;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
  void Refresh() override;
};
