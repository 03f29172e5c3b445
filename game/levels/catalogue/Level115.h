// Level 115: the wheel goes back on either of its two places.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level115 : public LevelBasePage {
  ZN_COMPONENT(Level115, LevelBasePage)
 public:
  zn::Ref<zn::Transform> pos;
  zn::Ref<zn::Transform> pos_1;
  zn::Ref<DragMove> dragMove;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
