// Tweens that move a 2-D physics body. Each value is handed to the body as a physics move
// (Rigidbody2D::MovePosition, taken at the next fixed step), so the body and its colliders move
// together inside the simulation and the contacts on the way are reported. A body without a live
// physics body (disabled) is placed directly. The tween dies with the body.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace zn {

class Rigidbody2D;

class BodyTweens {
 public:
  // World units. Default easing, like every other tween.
  static Tween Move(Rigidbody2D* body, Vec2 to, float duration);
  static Tween MoveX(Rigidbody2D* body, float to, float duration);
  static Tween MoveY(Rigidbody2D* body, float to, float duration);
};

}  // namespace zn
