// Level 21: blow the smoke away by tapping it three times.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level021 : public LevelBasePage {
  ZN_COMPONENT(Level021, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dragMoves;
  zn::Ref<DragMove> yan1;
  zn::Ref<zn::Image> yan2;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;

 private:
  void FadeStep();
};
