// Level 94: shake the phone to bring the apple down from the tree.
#pragma once

#include "game/play/LevelBasePage.h"

class Shake;

class Level094 : public LevelBasePage {
  ZN_COMPONENT(Level094, LevelBasePage)
 public:
  zn::Ref<zn::Image> breakImage;
  zn::Ref<Shake> shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnCompletion() override;
};
