// Level 215: turned upside down (or Space on a keyboard) the cat's head comes off and stays where it
// was while the fish falls up; the fish must land on the head.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;

class Level215 : public LevelBasePage {
  ZN_COMPONENT(Level215, LevelBasePage)
 public:
  zn::Ref<AnimalMove> cat;
  zn::Ref<zn::RectTransform> catHead;
  zn::Ref<zn::RectTransform> fish;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  float _moveSpeed = 50;
  float _jumpSpeed = 200;
  bool _isFalling = false;
  zn::Vec3 _fishOriginPos;
  zn::Vec3 _catHeadOriginPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
