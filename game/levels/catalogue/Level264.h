// Level 264: pull the nail out in three taps so that the door plate swings aside, then open the door.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMoveEventTrigger;

class Level264 : public LevelBasePage {
  ZN_COMPONENT(Level264, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> doorClosedGo;
  zn::Ref<zn::Button> openDoorBtn;
  zn::Ref<zn::RectTransform> doorplate;
  zn::Ref<zn::Button> nailBtn;
  std::vector<zn::Ref<zn::GameObject>> nailGos;
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  int _nailStep = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnNail();
};
