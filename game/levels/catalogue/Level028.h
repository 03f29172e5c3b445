// Level 28: right and wrong buttons; on the win a head rises into view.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level028 : public CorrectErrorButtonsLevel {
  ZN_COMPONENT(Level028, CorrectErrorButtonsLevel)
 public:
  zn::Ref<zn::RectTransform> head;

  void Fields(zn::FieldVisitor& v) override;
  void OnCompletion() override;
};
