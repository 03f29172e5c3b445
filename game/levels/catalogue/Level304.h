// Level 304: one apple on each dish, and the one left over off the screen.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMoveEventTrigger;

class Level304 : public LevelBasePage {
  ZN_COMPONENT(Level304, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMoveEventTrigger>> apples;
  std::vector<zn::Ref<zn::RectTransform>> dishs;
  // Half the screen in layout units; the screen in use replaces them on the first frame.
  float _outX = 375;
  float _outY = 667;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Every dish has an apple, no dish more than one, and exactly one other apple is off the screen.
  bool Served() const;
};
