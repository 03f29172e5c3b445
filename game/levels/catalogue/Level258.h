// Level 258: the gold ball runs from every tap; box it in with the blocks and then tap it.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;
class Level258DragMove;

class Level258 : public LevelBasePage {
  ZN_COMPONENT(Level258, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<Level258DragMove> goldBall;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
