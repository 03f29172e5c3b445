// Level 75: type 909 on the keypad and press OK.
#pragma once

#include <cstdint>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level075 : public LevelBasePage {
  ZN_COMPONENT(Level075, LevelBasePage)
 public:
  zn::Ref<zn::Text> okText;
  zn::Ref<zn::Button> okBtn;
  zn::Ref<zn::Text> showText;
  std::vector<zn::Ref<zn::Button>> numList;
  int _currentNum = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

  void AddDigit(int d);
  void Ok();
  // The number after one more digit; it stops growing at the display's nine digits.
  static int Append(int current, int digit);

 private:
  void ShowNum();
};
