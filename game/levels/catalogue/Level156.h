// Level 156: the right button only shows after the phone is shaken.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Shake;

class Level156 : public CorrectErrorButtonsLevel {
  ZN_COMPONENT(Level156, CorrectErrorButtonsLevel)
 public:
  zn::Ref<Shake> _shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void ShowCorrect(bool on);
};
