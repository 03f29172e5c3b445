// Level 235: the mouse is only safe from the cat once it is dragged out of the picture.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level235 : public LevelBasePage {
  ZN_COMPONENT(Level235, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> obj;
  zn::Ref<DragMove> dragMove;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
