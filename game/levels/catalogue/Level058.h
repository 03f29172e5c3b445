// Level 58: copy the number into the boxes; the point is the one in the question.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level058 : public LevelBasePage {
  ZN_COMPONENT(Level058, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> boxs;
  std::vector<zn::Ref<DragMove>> correctNums;
  zn::Ref<zn::RectTransform> pointBox;
  std::vector<zn::Ref<DragMove>> points;
  std::vector<zn::Ref<DragMove>> dragMoves;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
  bool Solved() const;
};
