// Level 98: turn the phone upside down.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level098 : public LevelBasePage {
  ZN_COMPONENT(Level098, LevelBasePage)
 public:
  zn::Ref<DragMove> dm_1;
  zn::Ref<DragMove> dm_2;
  zn::Ref<zn::Image> commom;
  zn::Ref<zn::Image> suc;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  // Covers the gap between the turn being noticed and isLevelComplete being set; Refresh clears it
  // so that the level can be played again.
  bool turned_ = false;
};
