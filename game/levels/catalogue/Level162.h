// Level 162: drag the first object onto the second; the second dodges when it is touched.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level162 : public LevelBasePage {
  ZN_COMPONENT(Level162, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
