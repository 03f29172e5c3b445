// Level 60: "tap 100 times": rub the two zeros out of the question and one tap is enough.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class LongPressEventTrigger;

class Level060 : public LevelBasePage {
  ZN_COMPONENT(Level060, LevelBasePage)
 public:
  zn::Ref<zn::Text> numFlag;
  std::vector<zn::Ref<LongPressEventTrigger>> eventTriggers;
  zn::Ref<zn::Button> tapBtn;
  std::vector<zn::Ref<zn::Text>> _texts;
  int _clear00Step = 0;
  int _curTapCount = 0;
  int _maxTapCount = 100;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void LanguageSwitch() override;
  void Tap();
  void Rub(size_t j);
};
