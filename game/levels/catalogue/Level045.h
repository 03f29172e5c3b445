// Level 45: find every animal in the garden; the earthworm only comes up after rain.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level045 : public LevelBasePage {
  ZN_COMPONENT(Level045, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  // Built by Start in the order of btns, with null where a button has no circle.
  std::vector<zn::Ref<zn::Image>> _circles;
  zn::Ref<zn::GameObject> wuyun;
  zn::Ref<zn::Button> yun;
  std::vector<zn::Ref<zn::GameObject>> shuidi;
  // True from the click on yun until Refresh; delayed callbacks do nothing once it is false.
  bool _showShuiDiAnim = false;
  zn::Ref<zn::Transform> qiuyinTransform;
  // Kept so that a running rise can be detected and killed.
  zn::Tween qiuyinTweener;
  zn::Vec3 qiuyinVector;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Rain();
  void RaiseWorm();
  void FinishTest();
  void HideDrops();
};
