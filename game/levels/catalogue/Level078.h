// Level 78: a counting level whose line shows only once the count is right.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level078 : public SelectNumLevel {
  ZN_COMPONENT(Level078, SelectNumLevel)
 public:
  zn::Ref<zn::Image> line;

  void Fields(zn::FieldVisitor& v) override;
  void Refresh() override;
  void OnCompletion() override;
};
