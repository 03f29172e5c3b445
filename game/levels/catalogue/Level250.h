// Level 250: make it pitch dark. The sun and the moon hang on one pole: pulling the sun down brings
// the moon up, and only when the moon is under the horizon too is the sky empty.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level250 : public LevelBasePage {
  ZN_COMPONENT(Level250, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> sun;
  zn::Ref<DragMoveEventTrigger> moon;
  float _disSunMoon = 1160;
  float _moonBottom = -650;
  float _lightSumHeight = 480;
  float _darkSumHeight = -550;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // The sky's colour for a sun at height y: grey at the dark height, white at the light one.
  zn::Color SkyColour(float sunY) const;
};
