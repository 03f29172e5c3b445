// Level 237: the chick dragged over every seed eats them all.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level237 : public LevelBasePage {
  ZN_COMPONENT(Level237, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> rectList;
  zn::Ref<DragMove> chidouren;
  zn::Ref<DragMove> bi;
  zn::Ref<DragMove> ren;
  int _removeCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
