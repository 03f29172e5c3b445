// Level 179: put the third object onto the fourth.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level179 : public LevelBasePage {
  ZN_COMPONENT(Level179, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dgs;
  float wDistance = 50;
  float hDistance = 20;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Entries 2 and 3 close enough: strictly under wDistance apart in x and hDistance in y.
  bool Joined() const;
};
