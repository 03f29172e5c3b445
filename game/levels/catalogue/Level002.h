// Level 2: a counting level; something to count hides under a movable element.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class DragMoveEventTrigger;

class Level002 : public SelectNumLevel {
  ZN_COMPONENT(Level002, SelectNumLevel)
 public:
  zn::Ref<DragMoveEventTrigger> dragMove;
  zn::Ref<zn::Image> mon;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
  void OnCompletion() override;
};
