// Level 133: a beam balance; the weights are moved between the pans until it hangs level.
#pragma once

#include "engine/core/Routine.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level133 : public LevelBasePage {
  ZN_COMPONENT(Level133, LevelBasePage)
 public:
  zn::Ref<zn::Transform> left;
  zn::Ref<zn::Transform> right;
  zn::Ref<zn::Transform> chen;
  zn::Ref<DragMove> wenzi;
  zn::Ref<DragMove> cat;
  zn::Ref<DragMove> money;
  int _leftCount = 0;
  int _rightCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  // The weight an object's name carries; a name that is no number weighs nothing.
  static int Weight(const zn::GameObject* go);

 private:
  void Hook(DragMove* weight);
  void BalanceCheck(bool mayWin);
  zn::RoutineHandle pendingWin_;
};
