// Level 200: walk the snail seven steps to its cup; the arrow buttons change places after each of the
// first four steps and every brick behind the snail drops away.
#pragma once

#include <set>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn

class Level200 : public LevelBasePage {
  ZN_COMPONENT(Level200, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> snail;
  zn::Ref<zn::GameObject> cup;
  std::vector<zn::Ref<zn::RectTransform>> bricks;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Image> suc_1;
  zn::Ref<zn::Image> suc_2;
  std::vector<zn::Ref<zn::Transform>> _allTrans;
  std::vector<zn::Vec3> _allOriginPos;
  std::set<int> _swapSteps{1, 2, 3, 4};
  int _maxStep = 7;
  float _moveSpeed = 90.857f;
  float _moveDuration = 0.3f;
  int _step = 0;
  bool _moving = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Left();
  void Right();

 private:
  zn::Routine Finish();
  zn::RoutineHandle finish_;
};
