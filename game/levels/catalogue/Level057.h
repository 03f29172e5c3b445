// Level 57: the dog wants to go out: drag it off the screen.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level057 : public LevelBasePage {
  ZN_COMPONENT(Level057, LevelBasePage)
 public:
  zn::Ref<DragMove> dogDragMove;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
  // Whether a local position lies beyond the edge of a level of this size.
  static bool IsOut(zn::Vec3 local, zn::Vec2 levelSize);

 private:
  zn::Vec2 levelSize_;
};
