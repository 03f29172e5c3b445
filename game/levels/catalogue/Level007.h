// Level 7: merge all the balls into one by dropping them onto each other, then tap the last one.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level007 : public LevelBasePage {
  ZN_COMPONENT(Level007, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> btnList;
  std::vector<zn::Vec3> postions;
  std::vector<zn::Vec3> scales;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Merge(size_t dropped);
  void Tap();
};
