// Level 188: the ripe apple only drops out of the tree when the phone is shaken.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Shake;

class Level188 : public CorrectErrorButtonsLevel {
  ZN_COMPONENT(Level188, CorrectErrorButtonsLevel)
 public:
  zn::Ref<Shake> _shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
