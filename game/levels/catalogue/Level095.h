// Level 95: put the top and the bottom piece in place.
#pragma once

#include <set>
#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level095 : public LevelBasePage {
  ZN_COMPONENT(Level095, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dragMoves;
  zn::Ref<zn::Transform> topCorrect;
  zn::Ref<zn::Transform> bottomCorrect;
  int correctCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Dropped(DragMove* d);
  // The pieces lying on their targets: one piece dropped twice still counts once.
  std::set<DragMove*> placed_;
};
