// Level 177: shake the phone to make it go fast; touching the battery is wrong.
#pragma once

#include "game/play/LevelBasePage.h"

class Shake;

class Level177 : public LevelBasePage {
  ZN_COMPONENT(Level177, LevelBasePage)
 public:
  zn::Ref<zn::Image> normal;
  zn::Ref<zn::GameObject> fast;
  zn::Ref<Shake> mShake;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level177>& r);
  void Start() override;
  void Refresh() override;
  void ClickDianchi();

 private:
  void Fast(bool on);
};
