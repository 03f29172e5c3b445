// Level 168: in the dark, pull the hidden object out from under the other one; the light comes on and
// the success button can be tapped.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

class Level168 : public LevelBasePage {
  ZN_COMPONENT(Level168, LevelBasePage)
 public:
  zn::Ref<zn::Button> successBtn;
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;
  bool theKeyIsShow = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level168>& r);
  void Start() override;
  void LanguageSwitch() override;
  void Refresh() override;
  void tapToShowSuccess();

 private:
  void PullOut();
  void LightCheck();
  void Dark(bool dark);
  zn::Color questionInk_;
  bool inkTaken_ = false;
};
