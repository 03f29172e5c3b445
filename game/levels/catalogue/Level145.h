// Level 145: typing the temperature is wrong; holding the thermometer warms it to body heat.
#pragma once

#include "engine/render/Image.h"
#include "engine/ui/InputField.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level145 : public LevelBasePage {
  ZN_COMPONENT(Level145, LevelBasePage)
 public:
  zn::Ref<zn::Image> mValue;
  zn::Ref<zn::InputField> mInput;
  zn::Ref<EventCallBack> mEventScript;
  float targetValue = 310;
  float defValue = 121;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level145>& r);
  void Start() override;
  void Refresh() override;
  void clickCommit() { ShowError({}); }
};
