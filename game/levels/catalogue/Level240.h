// Level 240: the bag opens only when one finger holds it while another pulls its flap up.
#pragma once

#include "game/play/LevelBasePage.h"

class CustomEventTrigger;
class DragMoveEventTrigger;

class Level240 : public LevelBasePage {
  ZN_COMPONENT(Level240, LevelBasePage)
 public:
  zn::Ref<CustomEventTrigger> bagBody;
  zn::Ref<CustomEventTrigger> bagUp;
  zn::Ref<DragMoveEventTrigger> gun;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
