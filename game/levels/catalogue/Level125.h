// Level 125: the two halves move together; hold the body with one finger to pull the top off.
#pragma once

#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level125 : public LevelBasePage {
  ZN_COMPONENT(Level125, LevelBasePage)
 public:
  zn::Ref<DragMoveFollow> body;
  zn::Ref<DragMoveFollow> top;
  zn::Vec3 bodyPos;
  zn::Vec3 topPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Result();
};
