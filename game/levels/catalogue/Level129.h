// Level 129: a riddle answered by typing one number.
#pragma once

#include "engine/ui/InputField.h"
#include "game/play/LevelBasePage.h"

class Level129 : public LevelBasePage {
  ZN_COMPONENT(Level129, LevelBasePage)
 public:
  zn::Ref<zn::InputField> mInput;
  int correctAnswer = 8;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level129>& r);
  void ClickCommit();
  void Refresh() override;
};
