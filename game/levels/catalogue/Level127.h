// Level 127: the number to type is hidden in the picture.
#pragma once

#include "engine/ui/InputField.h"
#include "game/play/LevelBasePage.h"

class Level127 : public LevelBasePage {
  ZN_COMPONENT(Level127, LevelBasePage)
 public:
  zn::Ref<zn::InputField> mInput;
  int answer = 43215;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level127>& r);
  void ClickCommit();
  void Refresh() override;
};
