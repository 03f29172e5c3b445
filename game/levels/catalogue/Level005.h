// Level 5: push the first picture over an edge of the screen.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level005 : public LevelBasePage {
  ZN_COMPONENT(Level005, LevelBasePage)
 public:
  std::vector<zn::Ref<DragMove>> btnList;
  std::vector<zn::Vec3> positons;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // Whether a picture of size (w, h) at local (x, y) sticks out of a screen of height screenH.
  static bool SticksOut(zn::Vec2 pos, zn::Vec2 size, float screenH);

 private:
  void Test();
  float ScreenHeight() const;
  // The lowest edge of what the menu bar covers (the level title's top), in the level's space.
  float MenuBarBottom() const;
  zn::Vec2 _size;
};
