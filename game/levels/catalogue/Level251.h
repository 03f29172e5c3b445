// Level 251: drag the moon down below the hills so that the sun comes out.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level251 : public LevelBasePage {
  ZN_COMPONENT(Level251, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> sun;
  zn::Ref<zn::GameObject> mask;
  zn::Ref<zn::GameObject> gui;
  zn::Ref<DragMove> moon;
  float _winMoonY = -600;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
