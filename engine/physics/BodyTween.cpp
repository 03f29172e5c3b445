/*
 * Builds tweens whose getter reads a body's position and whose setter hands each value to
 * MovePosition, or to SetPosition while the body is not active and enabled. Whole-position and
 * single-axis moves share one builder and differ only in the axis mask.
 */
#include "engine/physics/BodyTween.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace zn {

namespace {

// axes: 1 x, 2 y, 3 both; the other axis follows wherever the body is when the value is written.
Tween MakeBodyMove(Rigidbody2D* body, Vec2 to, float duration, int axes) {
  if (!body) {
    Debug::LogWarning("tween: a body move needs a body");
    return {};
  }
  Ref<Rigidbody2D> ref(body);
  auto get = [ref]() -> Vec2 {
    Rigidbody2D* b = ref.get();
    return b ? b->position() : Vec2{};
  };
  auto set = [ref, axes](Vec2 p) {
    Rigidbody2D* b = ref.get();
    if (!b) return;
    Vec2 now = b->position();
    // With axes 1 the y bit is clear, so p.y becomes the current y and the placeholder zero in
    // MoveX's target never reaches the body.
    if (!(axes & 1)) p.x = now.x;
    if (!(axes & 2)) p.y = now.y;
    if (b->isActiveAndEnabled()) b->MovePosition(p);
    else b->SetPosition(p);
  };
  return Tweens::To<Vec2>(get, set, to, duration, body);
}

}  // namespace

Tween BodyTweens::Move(Rigidbody2D* body, Vec2 to, float duration) { return MakeBodyMove(body, to, duration, 3); }
Tween BodyTweens::MoveX(Rigidbody2D* body, float to, float duration) {
  return MakeBodyMove(body, {to, 0}, duration, 1);
}
Tween BodyTweens::MoveY(Rigidbody2D* body, float to, float duration) {
  return MakeBodyMove(body, {0, to}, duration, 2);
}

}  // namespace zn
