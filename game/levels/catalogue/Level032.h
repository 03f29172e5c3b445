// Level 32: saw the tree down so that it falls away from the snail; it falls to the side the phone
// leans to.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level032 : public LevelBasePage {
  ZN_COMPONENT(Level032, LevelBasePage)
 public:
  zn::Ref<DragMoveEventTrigger> saw;
  zn::Ref<zn::RectTransform> tree;
  zn::Ref<zn::Transform> snail;
  bool _isTreeDown = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Landscape-left, or an accelerometer x of -0.5 g or less.
  static bool LeansLeft();

 private:
  void Drop();
};
