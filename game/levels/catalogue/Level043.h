// Level 43: press both switches at the same time to light the trees.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class EventCallBack;

class Level043 : public LevelBasePage {
  ZN_COMPONENT(Level043, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> treesDark;
  std::vector<zn::Ref<zn::Image>> tressLight;
  zn::Ref<EventCallBack> dragMove1;
  zn::Ref<EventCallBack> dragMove2;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;

 private:
  void Light();
};
