// Level 74: stack picture 0 exactly on picture 1.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class Level074 : public LevelBasePage {
  ZN_COMPONENT(Level074, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Stacked: the boxes overlap and the centres are less than 10 apart across.
  static constexpr float kMaxDx = 10;

 private:
  void Test();
};
