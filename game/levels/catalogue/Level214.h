// Level 214: the fish hangs out of the cat's reach; turned upside down (or Space on a keyboard) the cat
// falls up, and wins if it falls through the fish.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;

class Level214 : public LevelBasePage {
  ZN_COMPONENT(Level214, LevelBasePage)
 public:
  zn::Ref<AnimalMove> cat;
  zn::Ref<zn::RectTransform> fish;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  float _moveSpeed = 50;
  float _jumpSpeed = 200;
  bool _isFalling = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
