// A tween authored in a template: one animation of its object (or `target`), played on enable when
// autoPlay is set, and driven from code, wiring or scripts by DOPlay / DORestart / DOPause / DOKill.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace zn {

enum class TweenAnimationType : uint8_t {
  Move, LocalMove, LocalMoveX, LocalMoveY, AnchorPos, AnchorPosX, AnchorPosY, Rotate, LocalRotate, Scale, Size,
  Fade, Color, PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale,
};

class TweenAnimation : public Component {
  ZN_COMPONENT(TweenAnimation, Component)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<TweenAnimation>& r);
  uint8_t UpdateMask() const override { return 0; }

  TweenAnimationType animationType = TweenAnimationType::LocalMove;
  Ref<GameObject> target;      // empty: this object
  Vec3 endValue;               // vector kinds; x, y of size/anchored position; punch and shake strength
  float endValueFloat = 0;     // single-axis moves and fades
  zn::Color endColor = zn::Color::White();
  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;               // -1 = forever
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  bool isFrom = false;
  bool ignoreTimeScale = false;
  bool autoPlay = true;        // play when enabled
  bool autoKill = false;       // false keeps the finished tween so DORestart replays it exactly
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  float elasticity = 1;
  PersistentEvent<> onComplete;

  void DOPlay();
  void DORestart();
  void DOPause();
  void DOKill();
  void DOComplete();
  Tween tween() const { return tween_; }

  void OnEnable() override;
  void OnDestroy() override;

 private:
  Tween Create();
  Tween tween_;
};

}  // namespace zn

ZN_ENUM_NAMES(zn::TweenAnimationType,
              "Move, LocalMove, LocalMoveX, LocalMoveY, AnchorPos, AnchorPosX, AnchorPosY, Rotate, LocalRotate, Scale, "
              "Size, Fade, Color, PunchPosition, PunchRotation, PunchScale, ShakePosition, ShakeRotation, ShakeScale")
