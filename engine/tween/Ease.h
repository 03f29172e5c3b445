// Easing curves: f(0) = 0 and f(1) = 1 for every curve (Back and Elastic overshoot in between).
#pragma once

#include <cstdint>

#include "engine/core/Reflection.h"

namespace zn {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The ease of every tween that does not choose one.
constexpr Ease kDefaultEase = Ease::OutQuad;

// t in [0, 1] (clamped).
float EvaluateEase(Ease ease, float t);

}  // namespace zn

ZN_ENUM_NAMES(zn::Ease,
              "Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, "
              "InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, "
              "InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, "
              "InBounce, OutBounce, InOutBounce")
