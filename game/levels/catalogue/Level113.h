// Level 113: shake the snow globe to make it snow.
#pragma once

#include "game/play/LevelBasePage.h"

class Shake;

class Level113 : public LevelBasePage {
  ZN_COMPONENT(Level113, LevelBasePage)
 public:
  zn::Ref<Shake> mShake;
  zn::Ref<zn::Image> mCommon;
  zn::Ref<zn::Image> mSuc;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
