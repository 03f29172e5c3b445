// Level 239: the ball dragged through the maze to the goal; touching a wall on the way is an error.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Transform;
}
class DragMove;

class Level239 : public LevelBasePage {
  ZN_COMPONENT(Level239, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> blocks;
  zn::Ref<DragMove> qiu;
  zn::Ref<zn::Transform> goal;
  bool _showError = false;

  static constexpr float kGoalDistance = 50;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Moved();
  bool HitsWall(zn::Vec2 at, zn::Vec2 size) const;
  zn::Vec3 _last;
};
