// Level 128: the picture is too small to make out; spread two fingers to enlarge it.
#pragma once

#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level128 : public LevelBasePage {
  ZN_COMPONENT(Level128, LevelBasePage)
 public:
  zn::Ref<zn::Transform> blank;
  TouchZoom _touchZoom;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
  void Refresh() override;
};
