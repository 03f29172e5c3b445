// Level 176: press long on the character's eyes.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class DragMoveEventTrigger;
class LongPressEventTrigger;

class Level176 : public LevelBasePage {
  ZN_COMPONENT(Level176, LevelBasePage)
 public:
  zn::Ref<zn::Image> role;
  // Visible during play and hidden once the long press succeeds.
  zn::Ref<zn::Image> yanjing;
  // Its long press is the sole way this class completes the level.
  zn::Ref<LongPressEventTrigger> eyeET;
  // Plays no part in winning.
  zn::Ref<DragMoveEventTrigger> dollarDM;
  std::shared_ptr<zn::Sprite> normal;
  // Sprite for role after the win; normal is the one Refresh restores.
  std::shared_ptr<zn::Sprite> suc;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
