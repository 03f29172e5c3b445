// Level 155: bring the rabbit to the carrot; a star fed to it makes it big, with four times the jump
// and fall velocities.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;
class DragMove;

class Level155 : public LevelBasePage {
  ZN_COMPONENT(Level155, LevelBasePage)
 public:
  zn::Ref<zn::Button> leftButton;
  zn::Ref<zn::Button> rightButton;
  zn::Ref<zn::Button> jumpButton;
  zn::Ref<zn::Transform> luobo;
  zn::Ref<AnimalMove> tuzi;
  std::vector<zn::Ref<DragMove>> stars;
  zn::Ref<zn::Transform> _tuziTransform;
  bool _zoomUp = false;
  zn::Vec2 jumpDownOffset{100, -200};
  zn::Vec2 jumpUpOffset{100, 200};

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Step(float dx);
  void Fed(DragMove* star);
};
