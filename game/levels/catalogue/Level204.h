// Level 204: the room is dark; a shake wakes the torch and a blinking switch shows up.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class Shake;

class Level204 : public LevelBasePage {
  ZN_COMPONENT(Level204, LevelBasePage)
 public:
  zn::Ref<Shake> shake;
  zn::Ref<zn::GameObject> mGuang;
  zn::Ref<zn::Button> btn;
  std::shared_ptr<zn::Sprite> mBtnSprite_1;
  std::shared_ptr<zn::Sprite> mBtnSprite_2;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level204>& r);
  void Start() override;
  void Refresh() override;
  void ButtonEvent();

 private:
  zn::Routine Blink();
  zn::RoutineHandle blink_;
};
