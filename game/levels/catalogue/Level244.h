// Level 244: hold to charge the grasshopper's jump, release to jump; only a long charge clears the mark.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Scrollbar;
}
class CustomEventTrigger;

class Level244 : public LevelBasePage {
  ZN_COMPONENT(Level244, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> bug;
  zn::Ref<zn::RectTransform> bugSquat;
  zn::Ref<zn::RectTransform> trans200m;
  zn::Ref<zn::Scrollbar> scrollbar;
  zn::Ref<zn::Image> energyImg;
  zn::Ref<CustomEventTrigger> jump;
  zn::Vec3 _bugOriginPos;
  bool _isPress = false;
  float _energy = 0;
  bool _isJumping = false;
  float _energyAdd = 0.5f;
  float _maxJumpHeight = 530;
  float _minJumpHeight = 50;
  float _duration = 1;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void Press();
  void Release();
  // The height and the rise time of a jump with this much energy.
  float JumpHeight(float energy) const;
  float JumpDuration(float height) const;

 private:
  void Stand(bool standing);
  void SetEnergy(float e);
};
