// Level 49: the box is heavy: hold both handles together for more than half a second.
#pragma once

#include "game/play/LevelBasePage.h"

class DragMove;

class Level049 : public LevelBasePage {
  ZN_COMPONENT(Level049, LevelBasePage)
 public:
  zn::Ref<DragMove> obj1;
  zn::Ref<DragMove> obj2;
  bool _finish = false;
  bool pressobj1 = false;
  bool pressobj2 = false;
  float totalTime = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;

 private:
  void Release(bool& mine, bool other);
};
