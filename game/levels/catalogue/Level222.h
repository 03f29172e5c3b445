// Level 222: the life ring, dragged onto the drowning boy, saves him.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn
class DragMoveEventTrigger;

class Level222 : public LevelBasePage {
  ZN_COMPONENT(Level222, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  zn::Ref<zn::RectTransform> boy;
  zn::Ref<DragMoveEventTrigger> liftRing;
  zn::Ref<zn::Image> savedBoy;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
