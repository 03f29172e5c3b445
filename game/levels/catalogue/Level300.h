// Level 300: a dart thrown from high flies straight past; thrown from low it falls along a curve,
// and the apple has to be moved to where the curve ends.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class LimitDragMoveEventTrigger;

class Level300 : public LevelBasePage {
  ZN_COMPONENT(Level300, LevelBasePage)
 public:
  zn::Ref<zn::Button> shotBtn;
  zn::Ref<LimitDragMoveEventTrigger> drat, apple;
  zn::Ref<zn::RectTransform> dratUp;
  zn::Ref<zn::Transform> dratDownPath;
  std::vector<zn::Vec3> _downPath;
  bool _isShoting = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Shot();

  static constexpr float kFlyX = 450;
};
