// 2-D colliders: the shape part of a physics object. A collider uses the nearest Rigidbody2D on
// its object or an ancestor; without one it is a static body that code and tweens may still move.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace zn {

class Rigidbody2D;
class PhysicsWorld;

struct ContactPoint2D {
  Vec2 point;
  // Points from the other collider towards the receiver (the way out for the receiver).
  Vec2 normal;
  float separation = 0;
};

// What one side of a touching pair is told; `collider` is always the other side.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* otherCollider = nullptr;   // the receiver's own collider
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body (null for a plain static collider)
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;      // the other collider's object
  Transform* transform = nullptr;
  Vec2 relativeVelocity;                 // other's velocity minus the receiver's
  std::vector<ContactPoint2D> contacts;
};

class Collider2D : public Component {
  ZN_COMPONENT(Collider2D, Component)
 public:
  ~Collider2D() override;
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  // Triggers report enter/stay/exit and never push; solids collide.
  bool isTrigger = false;
  Vec2 offset{};  // local units, added to the shape's centre
  float friction = 0.4f;
  float bounciness = 0;
  float density = 1;

  Rigidbody2D* attachedRigidbody() const;
  // World-space bounding box of the shape as the transforms stand now.
  Rect bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // True while this collider and `other` form a touching pair (as of the last step).
  bool IsTouching(const Collider2D* other) const;

  // The shape in the object's local space (layout units on interface objects).
  struct Shape {
    bool circle = false;
    std::vector<Vec2> points;  // polygon outline (box: 4 corners)
    Vec2 center;
    float radius = 0;
  };
  Shape LocalShape() const {
    Shape s;
    LocalShapeInto(s);
    return s;
  }
  // The same into `out`, reusing its storage (the physics step calls it for every collider).
  virtual void LocalShapeInto(Shape& out) const = 0;
  // The shape in world space (circle radius scaled by the larger axis scale).
  Shape WorldShape() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;     // the body the fixtures are on
  b2Body* ownBody_ = nullptr;  // static body owned when no Rigidbody2D is attached
  std::vector<float> shapeKey_;
  Vec2 lastPos_{};
  float lastAngle_ = 0;
  uint64_t seq_ = 0;           // enable order: deterministic query and event order
  bool registered_ = false;
};

// A rectangle. With autoSize on an interface object it follows the RectTransform's rectangle.
class BoxCollider2D : public Collider2D {
  ZN_COMPONENT(BoxCollider2D, Collider2D)
 public:
  void Fields(FieldVisitor& v) override;
  // Size from the RectTransform (rect size, centred on the rect) instead of `size`; ignored on plain transforms.
  bool autoSize = true;
  Vec2 size{1, 1};
  void LocalShapeInto(Shape& out) const override;
  // Sets an explicit size (turns autoSize off).
  void SetSize(Vec2 s) { size = s; autoSize = false; }
};

// A circle. With autoSize the radius is half the smaller side of the RectTransform's rectangle.
class CircleCollider2D : public Collider2D {
  ZN_COMPONENT(CircleCollider2D, Collider2D)
 public:
  void Fields(FieldVisitor& v) override;
  bool autoSize = true;
  float radius = 0.5f;
  void LocalShapeInto(Shape& out) const override;
  void SetRadius(float r) { radius = r; autoSize = false; }
};

// A polygon from local points (convex hull is used); no points means the RectTransform's rectangle.
class PolygonCollider2D : public Collider2D {
  ZN_COMPONENT(PolygonCollider2D, Collider2D)
 public:
  void Fields(FieldVisitor& v) override;
  std::vector<Vec2> points;
  void LocalShapeInto(Shape& out) const override;
};

}  // namespace zn
