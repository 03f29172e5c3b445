// Level 105: type the code the fruit bowl spells and commit it.
#pragma once

#include "game/play/LevelBasePage.h"

class Level105 : public LevelBasePage {
  ZN_COMPONENT(Level105, LevelBasePage)
 public:
  zn::Ref<zn::Text> value;
  int curInputIndex = 0;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level105>& r);
  void Start() override;
  void Refresh() override;
  void ClickKey(int index);
  void ClickCommit();
};
