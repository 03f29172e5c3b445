// Level 79: turn the phone upside down so the photo slides out of the envelope, then tap the photo.
// On a keyboard Q stands for upside down and W for upright again.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class EventCallBack;

class Level079 : public LevelBasePage {
  ZN_COMPONENT(Level079, LevelBasePage)
 public:
  zn::Ref<zn::Button> photo;
  zn::Ref<EventCallBack> xinfeng;
  zn::Vec3 _photoPos;
  zn::Vec3 _xinfenPos;
  bool _isDown = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

  static constexpr float kSlide = 450;
};
