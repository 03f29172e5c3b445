// Level 141: the big chicken is only big when the picture is zoomed in.
#pragma once

#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

class Level141 : public LevelBasePage {
  ZN_COMPONENT(Level141, LevelBasePage)
 public:
  zn::Ref<zn::Transform> pageBg;
  TouchZoom _touchZoom;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level141>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
  void Refresh() override;
  void clickNormalItem() { ShowError({}); }
  void ClickBigChicken() { Completion({}); }
};
