// A button that squashes when pressed and wobbles back when released.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class JellyButton : public zn::Component, public zn::IPointerDownHandler, public zn::IPointerUpHandler {
  ZN_COMPONENT(JellyButton, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  // No per-frame update is requested; the tweens do the movement.
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnPointerDown(zn::PointerEventData& e) override;
  void OnPointerUp(zn::PointerEventData& e) override;

  float pointDownScale = 1.1f;
  float pointDownScaleTime = 0.13f;
  float time = 0.1f;
  // Taken off once more for each wobble step, up to four times, so time must stay above four times
  // this value.
  float decreaseTime = 0.01f;
  float shrink = 0.8f;
  float increaseShrink = 0.1f;
  float expand = 1.05f;
  float decreaseExpand = 0.03f;
  zn::PersistentEvent<> onPointDownEvent;
  // Invoked when the release wobble completes, not at the release itself.
  zn::PersistentEvent<> onPointUpEvent;

 private:
  // Read once in Awake; a scale set on the transform later is replaced by the next animation.
  zn::Vec3 _originScale{1, 1, 1};
  zn::Tween _tween;
};
