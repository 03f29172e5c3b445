// Level 306: bar the door with the twig before taking the apple, or its owner comes out.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}  // namespace zn
class DragMoveEventTrigger;

class Level306 : public LevelBasePage {
  ZN_COMPONENT(Level306, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> door2;
  zn::Ref<zn::Button> appleBtn;
  zn::Ref<DragMoveEventTrigger> twig1;
  zn::Ref<zn::RectTransform> twig2;
  zn::Ref<DragMoveEventTrigger> hammer;
  int _step = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void TakeApple();

};
