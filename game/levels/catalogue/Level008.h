// Level 8: a counting level with a movable car.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class DragMove;

class Level008 : public SelectNumLevel {
  ZN_COMPONENT(Level008, SelectNumLevel)
 public:
  zn::Ref<DragMove> car;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
};
