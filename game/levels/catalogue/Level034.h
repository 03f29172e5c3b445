// Level 34: count the fingers held up with the picker; the party popper goes off on the win.
#pragma once

#include "game/levels/archetypes/AnswerEntryLevels.h"

class Level034 : public SelectNumLevel {
  ZN_COMPONENT(Level034, SelectNumLevel)
 public:
  zn::Ref<zn::Image> boom;

  void Fields(zn::FieldVisitor& v) override;
  void Refresh() override;
  void OnCompletion() override;
};
