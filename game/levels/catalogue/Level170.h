// Level 170: put the piece exactly on its place; within 5 units it snaps in.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level170 : public LevelBasePage {
  ZN_COMPONENT(Level170, LevelBasePage)
 public:
  static constexpr float kSnapDistance = 5;
  zn::Ref<DragMoveEventTrigger> dragMove;
  zn::Ref<zn::RectTransform> target;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Dropped();
  bool snapping_ = false;
};
