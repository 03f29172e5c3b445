// Level 46: put food on every plate; the bread is the word in the question.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level046 : public LevelBasePage {
  ZN_COMPONENT(Level046, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> areasTrans;
  std::vector<zn::Ref<DragMove>> dragMoves;
  std::vector<zn::Ref<zn::RectTransform>> _dragMovesTrans;
  std::vector<zn::Vec3> _dragMovesPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;

 private:
  void Test();
};
