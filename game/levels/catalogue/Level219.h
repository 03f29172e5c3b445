// Level 219: every fire goes out under a long press; the snowman melts if he walks into one that still
// burns.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn
class AnimalMove;
class LongPressEventTrigger;

class Level219 : public LevelBasePage {
  ZN_COMPONENT(Level219, LevelBasePage)
 public:
  zn::Ref<AnimalMove> snowMan;
  zn::Ref<zn::Image> snowManDead;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  std::vector<zn::Ref<LongPressEventTrigger>> fires;
  float _moveSpeed = 50;
  float _jumpSpeed = 200;
  int _fireOutCount = 0;
  bool _isDead = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
