// Level 257: four scattered pieces go back together as the picture on the box shows.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level257 : public LevelBasePage {
  ZN_COMPONENT(Level257, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> list;
  float margin = 10;
  std::vector<zn::Vec2> _margins;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Whether every neighbouring pair stands as laid out in the template (within the margin).
  bool Assembled() const;
};
