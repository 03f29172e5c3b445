// Level 288: a tap on a knob does nothing; held for a second, any of them lights the stove.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class EventCallBack;

class Level288 : public LevelBasePage {
  ZN_COMPONENT(Level288, LevelBasePage)
 public:
  std::vector<zn::Ref<EventCallBack>> btns;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;

  static constexpr float kPressTime = 1.0f;
};
