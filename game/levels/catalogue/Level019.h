// Level 19: bring the fourth object to the third; the objects start in a shuffled layout.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level019 : public LevelBasePage {
  ZN_COMPONENT(Level019, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dragMovesObjects;
  std::vector<zn::Vec3> _locs;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;

 private:
  void Test();
};
