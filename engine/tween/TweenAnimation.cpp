/*
 * Turns a set of authored fields into one running tween and controls it through a stored handle.
 * OnEnable, DOPlay and DORestart lead to Create when the handle is no longer active; otherwise
 * they act on the tween that exists. Create picks the target, builds the tween for the chosen
 * type, applies the options and hooks up onComplete. The fields are read at creation, so a change
 * to them has no effect on a tween that is still active.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"

namespace zn {

ZN_REGISTER(TweenAnimation)

void TweenAnimation::Fields(FieldVisitor& v) {
  v("animationType", animationType);
  v("target", target);
  v("endValue", endValue);
  v("endValueFloat", endValueFloat);
  v("endColor", endColor);
  v("duration", duration);
  v("delay", delay);
  v("ease", ease);
  v("loops", loops);
  v("loopType", loopType);
  v("isRelative", isRelative);
  v("isFrom", isFrom);
  v("ignoreTimeScale", ignoreTimeScale);
  v("autoPlay", autoPlay);
  v("autoKill", autoKill);
  v("vibrato", vibrato);
  v("randomness", randomness);
  v("fadeOut", fadeOut);
  v("elasticity", elasticity);
  v("onComplete", onComplete);
}

void TweenAnimation::Methods(MethodRegistrar<TweenAnimation>& r) {
  r.Add("DOPlay", &TweenAnimation::DOPlay)
      .Add("DORestart", &TweenAnimation::DORestart)
      .Add("DOPause", &TweenAnimation::DOPause)
      .Add("DOKill", &TweenAnimation::DOKill)
      .Add("DOComplete", &TweenAnimation::DOComplete);
}

// Nothing here stops the tween on disable, so enabling again may find it still active; DOPlay then
// resumes it instead of starting a second one.
void TweenAnimation::OnEnable() {
  if (autoPlay) DOPlay();
}

// The tween may animate a different object, whose lifetime isn't tied to this component, so it has
// to be ended here.
void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::DOPlay() {
  if (tween_.IsActive()) tween_.Play();
  else tween_ = Create();
}

void TweenAnimation::DORestart() {
  if (tween_.IsActive()) tween_.Restart();
  else tween_ = Create();
}

void TweenAnimation::DOPause() { tween_.Pause(); }
// Leaves the handle inactive, so the next DOPlay or DORestart builds a new tween from the current
// fields.
void TweenAnimation::DOKill() { tween_.Kill(); }
void TweenAnimation::DOComplete() { tween_.Complete(); }

Tween TweenAnimation::Create() {
  GameObject* g = target ? target.get() : gameObject();
  if (!g) return {};
  Transform* t = g->transform();
  RectTransform* rt = g->rectTransform();
  using K = TweenAnimationType;
  Tween tw;
  switch (animationType) {
    case K::Move: tw = Tweens::Move(t, endValue, duration); break;
    case K::LocalMove: tw = Tweens::LocalMove(t, endValue, duration); break;
    case K::LocalMoveX: tw = Tweens::LocalMoveX(t, endValueFloat, duration); break;
    case K::LocalMoveY: tw = Tweens::LocalMoveY(t, endValueFloat, duration); break;
    case K::AnchorPos: tw = Tweens::AnchorPos(rt, endValue.xy(), duration); break;
    case K::AnchorPosX: tw = Tweens::AnchorPosX(rt, endValueFloat, duration); break;
    case K::AnchorPosY: tw = Tweens::AnchorPosY(rt, endValueFloat, duration); break;
    // The rotate mode stays at Shortest: from 0, an end of 270 turns by -90, and 360 doesn't turn
    // at all.
    case K::Rotate: tw = Tweens::Rotate(t, endValue, duration); break;
    case K::LocalRotate: tw = Tweens::LocalRotate(t, endValue, duration); break;
    case K::Scale: tw = Tweens::Scale(t, endValue, duration); break;
    case K::Size: tw = Tweens::Size(rt, endValue.xy(), duration); break;
    case K::Fade:
      // A canvas group fades the whole subtree; otherwise the object's own graphic.
      if (auto* cg = g->GetComponent<CanvasGroup>()) tw = Tweens::Fade(cg, endValueFloat, duration);
      else tw = Tweens::Fade(g->GetComponent<Graphic>(), endValueFloat, duration);
      break;
    case K::Color:
      tw = Tweens::Color(g->GetComponent<Graphic>(), endColor, duration);
      break;
    // For punches and shakes endValue is a strength, not a destination. Punches take it before the
    // duration, shakes after.
    case K::PunchPosition: tw = Tweens::PunchPosition(t, endValue, duration, vibrato, elasticity); break;
    case K::PunchRotation: tw = Tweens::PunchRotation(t, endValue, duration, vibrato, elasticity); break;
    case K::PunchScale: tw = Tweens::PunchScale(t, endValue, duration, vibrato, elasticity); break;
    case K::ShakePosition: tw = Tweens::ShakePosition(t, duration, endValue, vibrato, randomness, fadeOut); break;
    case K::ShakeRotation: tw = Tweens::ShakeRotation(t, duration, endValue, vibrato, randomness, fadeOut); break;
    case K::ShakeScale: tw = Tweens::ShakeScale(t, duration, endValue, vibrato, randomness, fadeOut); break;
  }
  // Catches a type that matched no case as well as a factory that returned an empty tween; the
  // handle then stays inactive and a later DOPlay tries again.
  if (!tw) {
    Debug::LogWarning("TweenAnimation on '", gameObject()->name(), "': nothing to animate on '", g->name(), "'");
    return {};
  }
  // The returned handles can be dropped because they refer to the same tween as tw.
  tw.SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetUpdate(ignoreTimeScale).SetAutoKill(autoKill);
  if (isRelative) tw.SetRelative();
  // Comes after SetRelative because From moves the target to its start at once and must already
  // know whether the end is relative.
  if (isFrom) tw.From();
  // The callback is stored with the tween rather than in this component, so it holds a Ref and
  // tests it instead of capturing a bare this.
  tw.OnComplete([self = Ref<TweenAnimation>(this)] {
    if (self) self->onComplete.Invoke();
  });
  return tw;
}

}  // namespace zn
