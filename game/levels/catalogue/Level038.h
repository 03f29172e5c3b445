// Level 38: tap the stages of a life in the order they happen; a stamp approves the answer.
#pragma once

#include "game/levels/archetypes/ClickPuzzleLevels.h"

class Level038 : public OrderClickLevel {
  ZN_COMPONENT(Level038, OrderClickLevel)
 public:
  zn::Ref<zn::Image> mStamp;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnCompletion() override;
};
