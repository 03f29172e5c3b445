// Level 144: no piece moves alone; all of them dragged at once, a finger each, for half a second.
#pragma once

#include <set>
#include <vector>

#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/play/LevelBasePage.h"

class Level144 : public LevelBasePage {
  ZN_COMPONENT(Level144, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> buttons;
  std::vector<zn::Ref<DragMoveEventTrigger>> eventTriggers;
  std::vector<zn::Vec3> _originPos;
  std::set<DragMoveEventTrigger*> _dragedSet;
  float _startDragTime = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  bool AllDragged() const;

 private:
  void EnableAll(bool on);
};
