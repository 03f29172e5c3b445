// Level 166: press long to turn the light off, then tap what shows up in the dark.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class LongPressEventTrigger;

class Level166 : public LevelBasePage {
  ZN_COMPONENT(Level166, LevelBasePage)
 public:
  zn::Ref<LongPressEventTrigger> press;
  zn::Ref<zn::Button> successBtn;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level166>& r);
  void Start() override;
  void LanguageSwitch() override;
  void Refresh() override;
  void tapToShowSuccess();
};
