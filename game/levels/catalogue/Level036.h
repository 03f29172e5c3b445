// Level 36: drag the box off the screen; the kitten hiding in it stays behind.
#pragma once

#include "game/levels/archetypes/DragGoalLevels.h"

class Level036 : public DragOutSceneLevel {
  ZN_COMPONENT(Level036, DragOutSceneLevel)
 public:
  zn::Ref<zn::Image> mewImg;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void OnCompletion() override;
};
