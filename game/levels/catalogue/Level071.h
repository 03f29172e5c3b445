// Level 71: turn the phone upside down to tip the key out of the bucket, then put the key in place.
#pragma once

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

class DragMove;

class Level071 : public LevelBasePage {
  ZN_COMPONENT(Level071, LevelBasePage)
 public:
  zn::Ref<DragMove> keyObj;
  zn::Ref<DragMove> shuiTong;
  zn::Ref<DragMove> shitou;
  zn::Ref<DragMove> chuizi;
  zn::Ref<zn::RectTransform> correntRectTransform;
  bool _rotated = false;
  zn::Tween _tweener;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  // The accelerometer's y above this: the phone is upside down.
  static constexpr float kUpsideDownY = 0.8f;

 private:
  void KeyToBucket();
};
