// Level 229: the cloud dragged over the dry flower rains on it; the other things only go back home.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}
class DragMoveEventTrigger;
class LimitDragMoveEventTrigger;

class Level229 : public LevelBasePage {
  ZN_COMPONENT(Level229, LevelBasePage)
 public:
  zn::Ref<zn::Image> water;
  zn::Ref<zn::Image> rain;
  zn::Ref<LimitDragMoveEventTrigger> cloud;
  std::vector<zn::Ref<DragMoveEventTrigger>> dragMoves;
  zn::RoutineHandle _cor;

  static constexpr float kMinX = -126;
  static constexpr float kMaxX = 30;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  static bool RainsAt(float x) { return x >= kMinX && x <= kMaxX; }

 private:
  void CloudDropped();
  zn::Vec3 _waterScale{1, 1, 1};
};
