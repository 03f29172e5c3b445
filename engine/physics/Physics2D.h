// The 2-D physics world: settings and queries. Box2D runs in world units (metres), one step per
// fixed step (Time::fixedDeltaTime). Interface objects are 100 layout units per world unit.
//
// Notifications: every touching pair gets enter / stay (each step) / exit, delivered to every
// component of both objects (and of the attached body's object). Box2D only finds pairs with a
// dynamic body; for the rest an overlap pass finds them: trigger pairs always, solid pairs when at
// least one side has a Rigidbody2D (so static scenery never reports against static scenery).
// Disabling a collider ends its pairs with exits; a destroyed collider's pairs end quietly.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Math.h"

namespace zn {

namespace LayerMask {
constexpr int AllLayers = ~0;
// Every layer but 2 ("ignore ray casts").
constexpr int DefaultRaycastLayers = ~(1 << 2);
}  // namespace LayerMask

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
  float fraction = 0;  // of the cast distance
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  // Ray casts report a collider that contains the origin first (distance 0, normal against the ray).
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              int layerMask = LayerMask::DefaultRaycastLayers);
  // Every collider along the ray, nearest first.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = LayerMask::DefaultRaycastLayers);
  // The first segment hit from a to b.
  static RaycastHit2D Linecast(Vec2 a, Vec2 b, int layerMask = LayerMask::DefaultRaycastLayers);

  // Overlap queries (first by enable order, or all).
  static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = LayerMask::DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = LayerMask::DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                   int layerMask = LayerMask::DefaultRaycastLayers);
  // The same into `results` (cleared first), allocating nothing once it has grown; returns the count.
  static int OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results,
                                   int layerMask = LayerMask::DefaultRaycastLayers);
  static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = LayerMask::DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                int layerMask = LayerMask::DefaultRaycastLayers);

  // Pushes transform changes into bodies now (queries and steps do this themselves).
  static void SyncTransforms();
  // Runs one step of dt by hand, notifications included (the fixed-step hook does this normally).
  static void Simulate(float dt);
  // Steps taken since the world was made (tests, diagnostics).
  static int64_t stepCount();
};

}  // namespace zn
