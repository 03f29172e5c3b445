// Level 181: the stone only moves under as many fingers as it asks for.
#pragma once

#include "game/play/LevelBasePage.h"

class AnyFingerMove;

class Level181 : public LevelBasePage {
  ZN_COMPONENT(Level181, LevelBasePage)
 public:
  zn::Ref<AnyFingerMove> mStone;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
