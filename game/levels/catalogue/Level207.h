// Level 207: three seconds to find the off switch before the bomb goes off.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class DragMove;

class Level207 : public LevelBasePage {
  ZN_COMPONENT(Level207, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> bombIamge;
  zn::Ref<zn::Button> BombButton;
  zn::Ref<zn::Button> offButton;
  zn::Ref<DragMove> ClockTransform;
  float _time = 0;
  bool _finished = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  zn::RoutineHandle restart_;
};
