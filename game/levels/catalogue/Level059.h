// Level 59: switch the computer off: its button is on the back.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level059 : public LevelBasePage {
  ZN_COMPONENT(Level059, LevelBasePage)
 public:
  zn::Ref<DragMove> diannao;
  zn::Ref<zn::GameObject> onbtn;
  zn::Ref<zn::GameObject> offImage;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
