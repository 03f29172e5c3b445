// Level 14: wiggle the mother hen until her chick comes out, then tap the chick.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level014 : public LevelBasePage {
  ZN_COMPONENT(Level014, LevelBasePage)
 public:
  zn::Ref<DragMove> chick;
  std::vector<zn::Ref<DragMove>> chickens;
  std::vector<zn::Vec3> poslist;
  float _dragTime = 0;
  float _lastDragTime = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

  bool showChick() const;
  void SetShowChick(bool show);

 private:
  void ShakeStep();
};
