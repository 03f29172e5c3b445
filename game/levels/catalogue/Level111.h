// Level 111: a riddle answered with one of the pictures.
#pragma once

#include "game/play/LevelBasePage.h"

class Level111 : public LevelBasePage {
  ZN_COMPONENT(Level111, LevelBasePage)
 public:
  static void Methods(zn::MethodRegistrar<Level111>& r);
  void ClickAnswerItem(bool correct);
};
