// Level 17: put the bird into the water.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level017 : public LevelBasePage {
  ZN_COMPONENT(Level017, LevelBasePage)
 public:
  zn::Ref<DragMove> bird;
  // Where the bird comes to rest after a drop that overlaps the water; it may be null.
  zn::Ref<zn::Transform> answerPos;
  // Set in Awake, before the bird can be dragged.
  zn::Vec3 _orgVector3;
  zn::Ref<zn::Transform> water;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;

 private:
  void Test();
};
