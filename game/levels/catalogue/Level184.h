// Level 184: two figures side by side, close and level, and a heart shows between them.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}
class DragMoveEventTrigger;

class Level184 : public LevelBasePage {
  ZN_COMPONENT(Level184, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::Ref<zn::RectTransform> correctPoint;
  zn::Ref<zn::Image> mHeart;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // The second figure stands 151 to 219 to the right of the first and at most 30 higher or lower.
  static bool IsPair(zn::Vec3 first, zn::Vec3 second);

 private:
  void Test();
  bool shown_ = false;
  zn::RoutineHandle pending_;
};
