// Level 194: count the holes of the shirt; the answer marks them.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level194 : public InputNumLevel {
  ZN_COMPONENT(Level194, InputNumLevel)
 public:
  zn::Ref<zn::GameObject> winTip;

  void Fields(zn::FieldVisitor& v) override;
  void Refresh() override;
  void OnCompletion() override;
};
