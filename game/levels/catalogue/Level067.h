// Level 67: enter the time the device's clock shows now, hours and minutes, on digit buttons.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level067 : public LevelBasePage {
  ZN_COMPONENT(Level067, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Text>> timeList;
  std::vector<zn::Ref<zn::Button>> numList;
  std::vector<int> nums;
  zn::Ref<zn::Button> okBtn;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

  void AddDigit(int d);
  void Test();
  // Whether four digits HHMM match a clock at hour:minute (the minute within one either way).
  static bool TimeMatches(const std::vector<int>& nums, int hour, int minute);

 private:
  void ShowDigits();
};
