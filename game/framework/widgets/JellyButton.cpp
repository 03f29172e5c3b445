/*
 * Animates a scale relative to the one read in Awake: a press tweens to a single held scale, a
 * release plays five shortening steps that end at the original scale.
 */
#include "game/framework/widgets/JellyButton.h"

#include "engine/core/Transform.h"

ZN_REGISTER(JellyButton)

void JellyButton::Fields(zn::FieldVisitor& v) {
  v("pointDownScale", pointDownScale);
  v("pointDownScaleTime", pointDownScaleTime);
  v("time", time);
  v("decreaseTime", decreaseTime);
  v("shrink", shrink);
  v("increaseShrink", increaseShrink);
  v("expand", expand);
  v("decreaseExpand", decreaseExpand);
  v("onPointDownEvent", onPointDownEvent);
  v("onPointUpEvent", onPointUpEvent);
}

void JellyButton::Awake() { _originScale = transform()->localScale(); }

void JellyButton::OnPointerDown(zn::PointerEventData&) {
  // Press and release share one tween handle, so the running tween is stopped before another
  // drives the same scale.
  _tween.Kill();
  _tween = zn::Tweens::Scale(transform(), _originScale * pointDownScale, pointDownScaleTime);
  onPointDownEvent.Invoke();
}

// With the defaults the scales are 0.8, 1.05, 0.9, 1.02 and 1, taking 0.1, 0.09, 0.08, 0.07 and
// 0.06 s, 0.4 s in total.
void JellyButton::OnPointerUp(zn::PointerEventData&) {
  _tween.Kill();
  zn::Transform* t = transform();
  zn::Vec3 o = _originScale;
  _tween = zn::Tweens::NewSequence()
               .Append(zn::Tweens::Scale(t, o * shrink, time))
               .Append(zn::Tweens::Scale(t, o * expand, time - decreaseTime))
               .Append(zn::Tweens::Scale(t, o * (shrink + increaseShrink), time - 2 * decreaseTime))
               .Append(zn::Tweens::Scale(t, o * (expand - decreaseExpand), time - 3 * decreaseTime))
               .Append(zn::Tweens::Scale(t, o, time - 4 * decreaseTime))
               .OnComplete([this] { onPointUpEvent.Invoke(); });
}
