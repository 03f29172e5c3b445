// Level 193: a race the man wins on speed, unless a finger holds him back.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMove;

class Level193 : public LevelBasePage {
  ZN_COMPONENT(Level193, LevelBasePage)
 public:
  zn::Ref<DragMove> gou;
  zn::Ref<DragMove> ren;
  zn::Ref<zn::Transform> mubiao1;
  zn::Ref<zn::Transform> mubiao2;
  zn::Ref<zn::Button> startButton;
  bool _started = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  zn::RoutineHandle restart_;
};
