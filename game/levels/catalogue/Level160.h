// Level 160: drag the seed down into the ground at the bottom of the screen; a tree grows there.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level160 : public LevelBasePage {
  ZN_COMPONENT(Level160, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> seedDM;
  zn::Ref<zn::RectTransform> treeTrans;
  float groundLine = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Planted();
};
