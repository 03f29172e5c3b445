// Level 92: right and wrong buttons; on the win the centre picture steps aside.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level092 : public CorrectErrorButtonsLevel {
  ZN_COMPONENT(Level092, CorrectErrorButtonsLevel)
 public:
  zn::Ref<zn::Image> centerImg;

  void Fields(zn::FieldVisitor& v) override;
  void OnCompletion() override;
};
