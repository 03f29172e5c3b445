// Level 131: the counter skips 7, so it takes ten presses of blue to read 11 before red.
#pragma once

#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/play/LevelBasePage.h"

class Level131 : public LevelBasePage {
  ZN_COMPONENT(Level131, LevelBasePage)
 public:
  zn::Ref<zn::Button> blue;
  zn::Ref<zn::Button> red;
  zn::Ref<zn::Text> numText;
  int _count = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
