// Level 143: the car drives towards a wall; one tap stops it, a second lets the driver out.
#pragma once

#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"
#include "game/play/LevelBasePage.h"

class Level143 : public LevelBasePage {
  ZN_COMPONENT(Level143, LevelBasePage)
 public:
  zn::Ref<CommonCar> mCommonCar;
  zn::Ref<zn::Image> mCommonCarImage;
  zn::Ref<zn::Image> mEmptyCar;
  zn::Ref<zn::Image> mDriver;
  zn::Ref<zn::GameObject> mNormalState;
  zn::Ref<zn::GameObject> mBrokenState;
  zn::Vec3 commonCarDefPos;
  zn::Vec2 emptyCarDefPos;
  zn::Vec2 driverDefPos;
  bool inFailedState = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  void Tap();
};
