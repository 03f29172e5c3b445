// Level 241: score a goal by bringing the goal to the ball, which nobody can kick.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level241 : public LevelBasePage {
  ZN_COMPONENT(Level241, LevelBasePage)
 public:
  zn::Ref<DragMove> men;
  zn::Ref<DragMove> ren;
  zn::Ref<zn::RectTransform> qiu;
  static constexpr float kWinDistance = 100;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
