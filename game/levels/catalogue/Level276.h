// Level 276: share the six pieces out into two groups of three, one at each place.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level276 : public LevelBasePage {
  ZN_COMPONENT(Level276, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> shupians;
  zn::Ref<zn::Transform> left;
  zn::Ref<zn::Transform> right;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void OnDropped();
  int CountNear(const zn::Transform* place) const;

  static constexpr float kNear = 150;
  static constexpr int kGroup = 3;
};
