// Level 110: the barbell only moves with two fingers on the screen; lift it to the top and let go.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

class Level110 : public LevelBasePage {
  ZN_COMPONENT(Level110, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> barbellTop;
  zn::Ref<zn::RectTransform> barbellBottom;
  zn::Ref<zn::GameObject> leftHand;
  zn::Ref<zn::GameObject> rightHand;
  int _touchCount = 2;
  bool _isTouched = false;
  zn::Vec2 _lastTouchPos;
  zn::Vec3 _originPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  void Hands(bool left, bool right);
  bool lifting_ = false;
};
