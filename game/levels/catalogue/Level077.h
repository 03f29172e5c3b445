// Level 77: take the bag away from the woman.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class DragMove;

class Level077 : public LevelBasePage {
  ZN_COMPONENT(Level077, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> list;
  zn::Ref<zn::Transform> meinv;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  // Away: the offset from the woman lies outside |dx| <= 200, |dy| <= 300.
  static bool FarFromHer(zn::Vec3 offset);

 private:
  void Drop(DragMove* d);
};
