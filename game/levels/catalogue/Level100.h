// Level 100: pull the number out of the level's own title and put it by the cake.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level100 : public LevelBasePage {
  ZN_COMPONENT(Level100, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;
  zn::Ref<zn::Text> level;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void NumberDropped();
  zn::Vec2 titleAnchored_;
};
