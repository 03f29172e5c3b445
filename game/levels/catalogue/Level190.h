// Level 190: pop the balloon on the other side of the world: throw with the phone upside down and
// keep it so until the dart lands.
#pragma once

#include "engine/input/Input.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn

class Level190 : public LevelBasePage {
  ZN_COMPONENT(Level190, LevelBasePage)
 public:
  zn::Ref<zn::Button> dartBtn;
  zn::Ref<zn::Image> balloon;
  zn::Ref<zn::Image> breakBalloon;
  bool _isFlying = false;
  zn::Vec3 _dartOriginPos;
  zn::DeviceOrientation _orient1 = zn::DeviceOrientation::Unknown;
  zn::DeviceOrientation _orient2 = zn::DeviceOrientation::Unknown;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Throw();

 private:
  // The level's own waiting actions (the base keeps its finish sequence apart).
  zn::RoutineHandle burst_;
  zn::RoutineHandle restart_;
};
