// Level 210: two cats, one walking on the ceiling, move as mirror images; bring the upside-down one
// to its fish.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;

class Level210 : public LevelBasePage {
  ZN_COMPONENT(Level210, LevelBasePage)
 public:
  zn::Ref<AnimalMove> cat1;
  zn::Ref<AnimalMove> cat2;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  float moveSpeed = 50;
  float jumpSpeed = 200;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Refresh() override;
  // Cat 2's x for cat 1's: the mirror image about the middle of the screen.
  static float MirrorX(float x) { return -x; }
};
