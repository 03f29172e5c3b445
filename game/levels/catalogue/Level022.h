// Level 22: bring the two objects together.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level022 : public LevelBasePage {
  ZN_COMPONENT(Level022, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> dragMoves;
  // Homes captured from dragMoves in Awake; RestoreHomes gets both lists, so keep dragMoves
  // unchanged in between.
  std::vector<zn::Vec3> _poslist;
  zn::Ref<DragMove> dragMove1;
  zn::Ref<DragMove> dragMove2;
  zn::Ref<zn::GameObject> smoke;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;

 private:
  // Both pointers must be non-null, as they are dereferenced at once.
  void Join(DragMove* moving, DragMove* onto);
};
