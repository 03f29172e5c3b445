// Level 25: move the road so that it lies left of the person.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level025 : public LevelBasePage {
  ZN_COMPONENT(Level025, LevelBasePage)
 public:
  zn::Ref<zn::Transform> peopleTransform;
  zn::Ref<DragMove> roadDragMove;
  zn::Vec3 _roadPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
