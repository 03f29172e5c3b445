// Level 54: the mouse's hole is in the left wall of the screen: drag the mouse right into it.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level054 : public LevelBasePage {
  ZN_COMPONENT(Level054, LevelBasePage)
 public:
  zn::Ref<DragMove> dragMove;
  zn::Vec3 _originPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  static bool InHole(float localX) { return localX >= -390 && localX <= -373; }
};
