// Level 123: of the two buttons offered, the answer is the menu button, not "next".
#pragma once

#include "game/play/LevelBasePage.h"

class Level123 : public LevelBasePage {
  ZN_COMPONENT(Level123, LevelBasePage)
 public:
  static void Methods(zn::MethodRegistrar<Level123>& r);
  void ClickNext() { ShowError({}); }
  void ClickMemnu() { Completion({}); }
};
