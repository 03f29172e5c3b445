// Level 121: every item has to be held down at the same moment, one finger each.
#pragma once

#include <vector>

#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level121 : public LevelBasePage {
  ZN_COMPONENT(Level121, LevelBasePage)
 public:
  std::vector<zn::Ref<EventCallBack>> items;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  bool AllPressed() const;
};
