// Level 254: defuse the bomb by pressing its two safe spots at once; the other two set it off.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class CustomEventTrigger;

class Level254 : public LevelBasePage {
  ZN_COMPONENT(Level254, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> bomb;
  zn::Ref<zn::GameObject> bombExplode;
  std::vector<zn::Ref<CustomEventTrigger>> eventTriggers;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnPress(int j);
};
