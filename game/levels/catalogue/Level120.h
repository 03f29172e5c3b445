// Level 120: silence the ringing alarm clock, then move its hand while it is quiet.
#pragma once

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMove;

class Level120 : public LevelBasePage {
  ZN_COMPONENT(Level120, LevelBasePage)
 public:
  zn::Ref<DragMove> pointDM;
  zn::Ref<zn::Image> pointImg;
  zn::Ref<zn::Button> clockBtn;
  zn::Tween _shakeTween;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Ring();
  void Silence();
  void HandTouchable(bool on);
};
