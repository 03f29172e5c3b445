// Level 302: every answer makes the creature grow; answering while its eye is covered wins.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}  // namespace zn
class CustomEventTrigger;

class Level302 : public LevelBasePage {
  ZN_COMPONENT(Level302, LevelBasePage)
 public:
  zn::Ref<zn::Button> yesBtn;
  zn::Ref<zn::Button> noBtn;
  zn::Ref<zn::GameObject> bodyTemplate;
  zn::Ref<CustomEventTrigger> headEye;
  std::vector<zn::Ref<zn::GameObject>> _bodys;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Answer();
};
