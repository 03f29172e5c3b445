// Level 230: the fly dropped into the open mouth is eaten.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level230 : public LevelBasePage {
  ZN_COMPONENT(Level230, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> manCloseGo;
  zn::Ref<DragMoveEventTrigger> fly;
  zn::Ref<zn::RectTransform> mouth;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
