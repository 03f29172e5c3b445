// Level 224: a balloon tapped with three or more dots dragged onto it wins; fewer is wrong.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMove;

class Level224 : public LevelBasePage {
  ZN_COMPONENT(Level224, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dots;
  std::vector<zn::Ref<zn::Button>> qiqiu;

  static constexpr float kNear = 150;
  static constexpr int kNeeded = 3;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  int DotsNear(const zn::Button* balloon) const;
};
