// Level 148: every item goes into the box; each one dropped on it slides into the opening.
#pragma once

#include <vector>

#include "game/interaction/DragMoveEventTrigger.h"
#include "game/play/LevelBasePage.h"

class Level148 : public LevelBasePage {
  ZN_COMPONENT(Level148, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<zn::RectTransform> boxTrans;
  zn::Ref<zn::RectTransform> boxEntranceTrans;
  int _collectCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
