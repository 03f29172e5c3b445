// Level 172: bring the man and the juice together.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level172 : public LevelBasePage {
  ZN_COMPONENT(Level172, LevelBasePage)
 public:
  // Pieces sent back by Refresh; man and juice return only if they are listed here as well.
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<DragMoveEventTrigger> man;
  zn::Ref<DragMoveEventTrigger> juice;
  // Shown on a win; while active it also blocks another check.
  zn::Ref<zn::GameObject> mSuc;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Check();
};
