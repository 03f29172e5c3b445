/*
 * Runs 2-D physics on Box2D for colliders and rigid bodies, and answers ray and overlap queries.
 * One PhysicsWorld singleton holds the b2World and the lists of enabled components; enabling a
 * component only lists it or creates its body, while fixtures are built later by Push. A Step
 * pushes transforms into bodies, runs the solver, writes poses back and then reports touching
 * pairs as enter, stay and exit callbacks. The Physics2D ray and overlap queries also start with
 * Push, so they see transforms changed since the last step. The stored lastPos_ and lastAngle_
 * tell an outside transform edit from a pose the simulation wrote itself.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace zn {

namespace {

// Applied per axis in world units and to the angle in radians; a difference up to this size does
// not count as a moved transform.
constexpr float kPoseEpsilon = 1e-6f;
// Body-local shapes of child colliders are recomputed every step; small float noise must not
// rebuild fixtures (that would drop and remake contacts).
constexpr float kShapeEpsilon = 1e-4f;
// Cap on ray length: an infinite distance would make the ray's end point, and so the hit
// fractions, unusable.
constexpr float kRayInfinity = 1e5f;
constexpr float kTwoPi = 2 * kPi;

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }
// SyncCollider stores the owning collider in the user data of each fixture it creates, which is
// what makes this cast valid.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// Null means the body is a collider's own static body: only Register(Rigidbody2D*) fills in a
// body's user data.
Rigidbody2D* BodyOf(const b2Body* b) { return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer); }
float AngleOf(const Transform* t) { return t->eulerAngles().z * kDeg2Rad; }
// Signed shortest turn from b to a, within half a turn either way. From 350 to 10 degrees the raw
// difference is -340, and the remainder gives +20, so a rotation across zero does not spin the
// long way round.
float AngleDiff(float a, float b) { return std::remainder(a - b, kTwoPi); }
bool PoseChanged(Vec2 p, float a, Vec2 lastP, float lastA) {
  return std::fabs(p.x - lastP.x) > kPoseEpsilon || std::fabs(p.y - lastP.y) > kPoseEpsilon ||
         std::fabs(AngleDiff(a, lastA)) > kPoseEpsilon;
}
// Layers outside 0 to 31 never match, which also keeps the shift defined. Layer 3 with mask 8
// passes, since 8 >> 3 is 1; the unsigned cast lets a mask of -1 select all 32 layers.
bool InMask(const Collider2D* c, int mask) {
  int layer = c->gameObject() ? c->gameObject()->layer() : 0;
  return layer >= 0 && layer < 32 && ((unsigned(mask) >> unsigned(layer)) & 1u);
}
// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a,
// zero when the three are collinear.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Counter-clockwise convex hull without repeated or collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p, float weld) {
  // Sorting by x, then y, is what the chain construction below relies on; it also brings exact
  // duplicates next to each other.
  std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vec2> unique;
  // Each point is compared only with the last one kept, and dropped when it is within weld of it.
  // A weld of 0 removes exact repeats alone.
  for (Vec2 q : p)
    if (unique.empty() || (q - unique.back()).SqrLength() > weld * weld) unique.push_back(q);
  if (unique.size() < 3) return {};
  std::vector<Vec2> h(2 * unique.size());
  // Lower chain, left to right. Popping on a cross product of zero as well drops collinear points:
  // of (0,0), (1,0), (2,0) the middle one goes.
  size_t k = 0;
  for (size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], unique[i]) <= 0) --k;
    h[k++] = unique[i];
  }
  // Upper chain, right to left. The limit t stops the popping from eating into the finished lower
  // chain.
  for (size_t i = unique.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(h[k - 2], h[k - 1], unique[i - 1]) <= 0) --k;
    h[k++] = unique[i - 1];
  }
  // The upper chain ends on the starting point again, so the last entry is cut off.
  h.resize(k - 1);
  return h.size() >= 3 ? h : std::vector<Vec2>{};
}

// Shoelace sum; the result is positive for counter-clockwise outlines, which is how ConvexHull
// returns them.
float PolygonArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 u = p[i], w = p[(i + 1) % p.size()];
    a += u.x * w.y - w.x * u.y;
  }
  return a * 0.5f;
}

}  // namespace

// The b2World owns the Box2D bodies and fixtures, while components hold plain pointers to them.
// Whatever destroys a Box2D object here must also clear the component fields that point at it.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get() {
    // Never destroyed: components may unregister from their destructors at exit.
    static PhysicsWorld* w = new PhysicsWorld();
    return *w;
  }

  b2World* world() { return world_.get(); }
  Vec2 gravity() const { return gravity_; }
  void SetGravity(Vec2 g) {
    gravity_ = g;
    world_->SetGravity(B(g));
  }
  int64_t steps() const { return steps_; }

  // Only lists the collider and gives it a fresh sequence number; its body and fixtures appear at
  // the next Push. Enabling it again later yields a new number, so its pairs get new keys.
  void Register(Collider2D* c) {
    if (c->registered_) return;
    c->registered_ = true;
    c->seq_ = nextSeq_++;
    colliders_.push_back(c);
  }
  void Unregister(Collider2D* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    // Must come before DestroyBody, which frees the body's fixtures and would leave fixtures_
    // pointing at them.
    DestroyFixtures(c);
    if (c->ownBody_) world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    c->body_ = nullptr;
    std::erase(colliders_, c);
  }
  // A non-null body_ marks the component as registered. The body starts from the transform's pose
  // and from the stored velocities, so a velocity set while disabled takes effect on enabling.
  void Register(Rigidbody2D* rb) {
    if (rb->body_) return;
    Transform* t = rb->transform();
    b2BodyDef def;
    def.type = TypeOf(rb->bodyType);
    Vec2 p = t->position().xy();
    float a = AngleOf(t);
    def.position = B(p);
    def.angle = a;
    def.linearVelocity = B(rb->velocity_);
    def.angularVelocity = rb->angularVelocity_ * kDeg2Rad;
    def.gravityScale = rb->gravityScale;
    def.fixedRotation = rb->freezeRotation;
    def.linearDamping = rb->linearDrag;
    def.angularDamping = rb->angularDrag;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&def);
    rb->lastPos_ = p;
    rb->lastAngle_ = a;
    // Fixtures have yet to be attached, so the authored mass is applied during the next Push.
    rb->massDirty_ = true;
    bodies_.push_back(rb);
  }
  void Unregister(Rigidbody2D* rb) {
    if (!rb->body_) return;
    // Saved before the body goes, so disabling and enabling again carries the motion on, and
    // velocity() still has an answer in between.
    rb->velocity_ = V(rb->body_->GetLinearVelocity());
    rb->angularVelocity_ = rb->body_->GetAngularVelocity() * kRad2Deg;
    // The body takes its fixtures with it; the colliders become static bodies at the next sync.
    for (Collider2D* c : colliders_)
      if (c->body_ == rb->body_) {
        // Clearing is enough here because DestroyBody frees the fixtures. The null body_ then
        // makes SyncCollider rebuild, whatever the stored shape key says.
        c->fixtures_.clear();
        c->body_ = nullptr;
      }
    world_->DestroyBody(rb->body_);
    rb->body_ = nullptr;
    // A move requested but not yet stepped is dropped, so it cannot fire after the body is enabled
    // again.
    rb->hasMove_ = rb->hasMoveRotation_ = false;
    std::erase(bodies_, rb);
  }

  static b2BodyType TypeOf(RigidbodyType2D t) {
    switch (t) {
      case RigidbodyType2D::Kinematic: return b2_kinematicBody;
      case RigidbodyType2D::Static: return b2_staticBody;
      default: return b2_dynamicBody;
    }
  }

  // Brings the Box2D body in line with the component's public fields. Each value is compared
  // first, so unchanged settings cost nothing and do not disturb the body. Push calls this for
  // each listed body, so a field written directly is picked up there too.
  void ApplySettings(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    if (!b) return;
    b2BodyType type = TypeOf(rb->bodyType);
    if (b->GetType() != type) {
      b->SetType(type);
      // Box2D recomputes mass from the fixtures when the type or the fixed rotation changes, which
      // would discard the authored mass; the flag has it applied again.
      rb->massDirty_ = true;
    }
    if (b->GetGravityScale() != rb->gravityScale) b->SetGravityScale(rb->gravityScale);
    if (b->IsFixedRotation() != rb->freezeRotation) {
      b->SetFixedRotation(rb->freezeRotation);
      rb->massDirty_ = true;
    }
    if (b->GetLinearDamping() != rb->linearDrag) b->SetLinearDamping(rb->linearDrag);
    if (b->GetAngularDamping() != rb->angularDrag) b->SetAngularDamping(rb->angularDrag);
    if (rb->massDirty_) ApplyMass(rb);
  }

  // The authored mass is the body's whole mass; inertia keeps the shapes' distribution.
  void ApplyMass(Rigidbody2D* rb) {
    b2Body* b = rb->body_;
    rb->massDirty_ = false;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Starts again from the mass the fixtures' densities give, so repeated calls do not scale an
    // already scaled inertia.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    float m = std::max(rb->mass, 1e-4f);
    // Shapes weighing 2 with inertia 0.5 and an authored mass of 4 give inertia 0.5 * 4 / 2 = 1.
    // Without any shape mass there is nothing to scale, so the centre is the origin and the
    // inertia a small share of the mass.
    if (md.mass > 0) {
      md.I *= m / md.mass;
    } else {
      md.center.SetZero();
      md.I = 0.1f * m;
    }
    md.mass = m;
    b->SetMassData(&md);
  }

  void DestroyFixtures(Collider2D* c) {
    if (c->body_) {
      for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
      // Losing a fixture alters the body's mass data, so the authored mass has to be applied
      // again. A collider's own static body has no Rigidbody2D and needs none of this.
      if (Rigidbody2D* rb = BodyOf(c->body_)) rb->massDirty_ = true;
    }
    c->fixtures_.clear();
    c->shapeKey_.clear();
  }

  // The live body a collider belongs to, or null when it stands alone.
  static Rigidbody2D* BodyFor(const Collider2D* c) {
    // An attached body can be enabled and still have no Box2D body, for example before its own
    // registration; the collider then stands alone until a later sync.
    Rigidbody2D* rb = c->attachedRigidbody();
    return rb && rb->body_ ? rb : nullptr;
  }

  // Puts one collider on the right body with up-to-date fixtures. It first settles which body that
  // is, then computes the shape in that body's frame, and rebuilds fixtures only when the body or
  // the shape has changed.
  void SyncCollider(Collider2D* c) {
    Transform* t = c->transform();
    Rigidbody2D* rb = BodyFor(c);
    b2Body* body;
    if (rb) {
      body = rb->body_;
      // The collider has gained a rigid body, so its private static body is no longer needed. Its
      // fixtures go first, while c->body_ is still valid.
      if (c->ownBody_) {
        if (c->body_ == c->ownBody_) DestroyFixtures(c);
        world_->DestroyBody(c->ownBody_);
        c->ownBody_ = nullptr;
        c->body_ = nullptr;
      }
    } else {
      Vec2 p = t->position().xy();
      float a = AngleOf(t);
      if (!c->ownBody_) {
        // Here c->body_ is still a rigid body the collider no longer belongs to, so the fixtures
        // are taken off it before the static one is made.
        if (c->body_) DestroyFixtures(c);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = B(p);
        def.angle = a;
        c->ownBody_ = world_->CreateBody(&def);
        c->body_ = nullptr;
        c->lastPos_ = p;
        c->lastAngle_ = a;
      } else if (PoseChanged(p, a, c->lastPos_, c->lastAngle_)) {
        c->ownBody_->SetTransform(B(p), a);
        c->lastPos_ = p;
        c->lastAngle_ = a;
      }
      body = c->ownBody_;
    }

    // The shape in the body's frame (in kept scratch: an unchanged collider costs no allocation here).
    Collider2D::Shape& local = syncLocal_;
    c->LocalShapeInto(local);
    Collider2D::Shape& shape = syncShape_;
    shape.points.clear();
    shape.circle = local.circle;
    Vec3 s = t->lossyScale();
    // True when the collider sits on the body's own object, or stands alone and its own body
    // follows this transform.
    bool sameObject = (rb ? rb->transform() : t) == t;
    if (sameObject) {
      // Body pose is this transform's pose, so only the scale enters the shape (stable while moving).
      for (Vec2 q : local.points) shape.points.push_back({q.x * s.x, q.y * s.y});
      shape.center = {local.center.x * s.x, local.center.y * s.y};
    } else {
      // A collider on a child object goes through world space and back into the body's frame,
      // which takes in the child's position, rotation and scale. A child moving relative to its
      // body thus changes the shape and causes a rebuild.
      b2Transform xf = body->GetTransform();
      auto toBody = [&](Vec2 q) {
        Vec3 w = t->TransformPoint(Vec3(q, 0));
        return V(b2MulT(xf, b2Vec2(w.x, w.y)));
      };
      for (Vec2 q : local.points) shape.points.push_back(toBody(q));
      shape.center = toBody(local.center);
    }
    // A circle stays a circle under uneven scale: radius 0.5 with scale (2, -3) becomes 1.5.
    shape.radius = local.radius * std::max(std::fabs(s.x), std::fabs(s.y));

    // The flattened shape serves as a fingerprint. It is compared with the one kept from the last
    // build, entry by entry, with a tolerance.
    std::vector<float>& key = syncKey_;
    key.clear();
    key.push_back(shape.circle ? 1.f : 0.f);
    for (Vec2 q : shape.points) { key.push_back(q.x); key.push_back(q.y); }
    key.push_back(shape.center.x);
    key.push_back(shape.center.y);
    key.push_back(shape.radius);
    // A different body forces a rebuild even for an identical shape, because fixtures cannot be
    // moved between bodies.
    bool same = c->body_ == body && key.size() == c->shapeKey_.size();
    for (size_t i = 0; same && i < key.size(); ++i)
      if (std::fabs(key[i] - c->shapeKey_[i]) > kShapeEpsilon) same = false;
    if (same) {
      // The trigger flag is not part of the key, so it is brought up to date on the existing
      // fixtures.
      for (b2Fixture* f : c->fixtures_)
        if (f->IsSensor() != c->isTrigger) f->SetSensor(c->isTrigger);
      return;
    }

    // This still uses the old c->body_, so it must run before the new body is assigned, and before
    // the new key is stored, since it clears the key.
    DestroyFixtures(c);
    c->body_ = body;
    c->shapeKey_ = key;
    b2FixtureDef fd;
    // Kept above zero so that the shapes always give some mass, from which ApplyMass can scale the
    // inertia.
    fd.density = std::max(c->density, 1e-4f);
    fd.friction = c->friction;
    fd.restitution = c->bounciness;
    fd.isSensor = c->isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    if (shape.circle) {
      if (shape.radius < b2_linearSlop) return;  // too small to simulate: inert
      b2CircleShape cs;
      cs.m_p = B(shape.center);
      cs.m_radius = shape.radius;
      fd.shape = &cs;
      c->fixtures_.push_back(body->CreateFixture(&fd));
    } else {
      // Points closer than Box2D's slop are welded, and the hull comes out counter-clockwise even
      // when a negative scale has mirrored the outline.
      std::vector<Vec2> hull = ConvexHull(shape.points, b2_linearSlop);
      // A degenerate outline gets no fixtures. Its key is already stored, so it is not tried again
      // until the shape changes.
      if (hull.size() < 3 || std::fabs(PolygonArea(hull)) < b2_linearSlop * b2_linearSlop) return;
      auto add = [&](const Vec2* pts, int n) {
        b2Vec2 v[b2_maxPolygonVertices];
        for (int i = 0; i < n; ++i) v[i] = B(pts[i]);
        b2PolygonShape ps;
        ps.Set(v, n);
        fd.shape = &ps;
        c->fixtures_.push_back(body->CreateFixture(&fd));
      };
      if (hull.size() <= size_t(b2_maxPolygonVertices)) {
        add(hull.data(), int(hull.size()));
      } else {
        // Box2D limits the corners of one polygon (8 by default), so a larger hull becomes a fan
        // of triangles around its first corner: 10 corners give up to 8 triangles. Slivers are
        // skipped. This is why one collider can own several fixtures and why query results need
        // duplicates removed.
        for (size_t i = 1; i + 1 < hull.size(); ++i) {
          Vec2 tri[3] = {hull[0], hull[i], hull[i + 1]};
          if (std::fabs(Cross(tri[0], tri[1], tri[2])) > b2_linearSlop * b2_linearSlop) add(tri, 3);
        }
      }
    }
    if (rb) rb->massDirty_ = true;
  }

  // Transform changes (code, tweens, layout) into bodies, and colliders onto their bodies.
  void Push() {
    // Copies (a sync may add or remove bodies), into kept storage.
    std::vector<Rigidbody2D*>& bodies = pushBodies_;
    bodies.assign(bodies_.begin(), bodies_.end());
    for (Rigidbody2D* rb : bodies) {
      // The list is a copy, so a body unregistered in the meantime shows up here with a null
      // body_.
      if (!rb->body_) continue;
      ApplySettings(rb);
      Transform* t = rb->transform();
      Vec2 p = t->position().xy();
      float a = AngleOf(t);
      // The pose differs from the last one recorded, so something other than the simulation moved
      // the transform; the body is placed there at once, without travelling the way between.
      if (PoseChanged(p, a, rb->lastPos_, rb->lastAngle_)) {
        rb->body_->SetTransform(B(p), a);
        // A sleeping body would otherwise stay where it was put, ignoring gravity and its new
        // neighbours.
        if (rb->body_->GetType() != b2_staticBody) rb->body_->SetAwake(true);
        rb->lastPos_ = p;
        rb->lastAngle_ = a;
      }
    }
    std::vector<Collider2D*>& colliders = pushColliders_;
    colliders.assign(colliders_.begin(), colliders_.end());
    // After the bodies, because child shapes are expressed relative to body poses that the loop
    // above may have changed.
    for (Collider2D* c : colliders) SyncCollider(c);
    // Adding or removing fixtures has marked bodies dirty since ApplySettings ran, so the mass is
    // settled once more, after the last collider.
    for (Rigidbody2D* rb : bodies)
      if (rb->body_ && rb->massDirty_) ApplyMass(rb);
  }

  void Step(float dt) {
    // Besides being pointless, a zero step would divide by zero in the move velocities below.
    if (dt <= 0) return;
    Push();
    std::vector<Pre>& pre = pre_;
    pre.clear();
    preVelocity_.clear();
    for (Rigidbody2D* rb : bodies_) {
      b2Body* b = rb->body_;
      // Taken before any move or freeze alters the velocities, so the body's own motion can be put
      // back after the step.
      Pre p{rb, b->GetPosition(), b->GetAngle(), b->GetLinearVelocity(), b->GetAngularVelocity()};
      // A requested move becomes the velocity that covers the distance in one step: from x = 1 to
      // x = 2 with dt 0.02 is 50 units per second. The solver then sees a moving body and makes
      // contacts on the way.
      if (rb->hasMove_ && b->GetType() != b2_staticBody) {
        b->SetLinearVelocity(b2Vec2((rb->moveTarget_.x - p.pos.x) / dt, (rb->moveTarget_.y - p.pos.y) / dt));
        b->SetAwake(true);
      }
      if (rb->hasMoveRotation_ && b->GetType() != b2_staticBody) {
        b->SetAngularVelocity(AngleDiff(rb->moveRotation_ * kDeg2Rad, p.angle) / dt);
        b->SetAwake(true);
      }
      b2Vec2 v = b->GetLinearVelocity();
      // Box2D can lock rotation but not single axes, so a frozen axis has its velocity removed
      // here and its coordinate restored after the step.
      if (rb->freezePositionX && v.x != 0) b->SetLinearVelocity({0, v.y});
      v = b->GetLinearVelocity();
      if (rb->freezePositionY && v.y != 0) b->SetLinearVelocity({v.x, 0});
      pre.push_back(p);
      // Recorded after moves and freezes, so a collision reports the speed the body actually
      // entered the step with.
      preVelocity_.push_back({b, b->GetLinearVelocity()});
    }
    // Sorted by body pointer for the binary search in FillCollision.
    std::sort(preVelocity_.begin(), preVelocity_.end(), [](auto& x, auto& y) { return x.first < y.first; });

    // 8 velocity iterations and 3 position iterations.
    world_->Step(dt, 8, 3);
    ++steps_;

    for (Pre& p : pre) {
      Rigidbody2D* rb = p.rb;
      b2Body* b = rb->body_;
      if (!b) continue;
      b2Vec2 pos = b->GetPosition();
      float angle = b->GetAngle();
      bool teleport = false;
      // The body ends exactly on the target even if contacts held it back, and gets its earlier
      // velocity back, so the speed made up for the move does not linger as momentum.
      if (rb->hasMove_) {
        pos = B(rb->moveTarget_);
        b->SetLinearVelocity(p.savedVelocity);
        rb->hasMove_ = false;
        teleport = true;
      }
      if (rb->hasMoveRotation_) {
        angle = rb->moveRotation_ * kDeg2Rad;
        b->SetAngularVelocity(p.savedAngular);
        rb->hasMoveRotation_ = false;
        teleport = true;
      }
      // Comes after the move, so a frozen axis wins over a requested target on that axis.
      if (rb->freezePositionX) { pos.x = p.pos.x; teleport = true; }
      if (rb->freezePositionY) { pos.y = p.pos.y; teleport = true; }
      if (teleport) b->SetTransform(pos, angle);
      // Bodies that did not move leave their transforms untouched.
      if (pos == p.pos && angle == p.angle) continue;
      // Write the body's pose back to the transform.
      Transform* t = rb->transform();
      // Physics knows nothing of depth, so the z coordinate is carried over.
      Vec3 old = t->position();
      t->SetPosition({pos.x, pos.y, old.z});
      if (angle != p.angle && !rb->freezeRotation) {
        Vec3 e = t->eulerAngles();
        t->SetEulerAngles({e.x, e.y, angle * kRad2Deg});
      }
      // Read back from the transform instead of copied from the body, so rounding in the
      // conversion does not look like an outside edit at the next Push and teleport the body.
      rb->lastPos_ = t->position().xy();
      rb->lastAngle_ = AngleOf(t);
    }
    Notify();
  }

  // ---- touching pairs ---------------------------------------------------------------------

  using Key = std::pair<uint64_t, uint64_t>;
  // Remembered from one step to the next, during which either collider may be destroyed, hence
  // references that can turn null.
  struct Pair {
    Ref<Collider2D> a, b;
    bool trigger = false;
  };
  // The smaller sequence number goes first, so both orders of a pair share one key: 7 and 3 give
  // {3, 7}.
  static Key KeyOf(const Collider2D* a, const Collider2D* b) {
    return a->seq_ < b->seq_ ? Key{a->seq_, b->seq_} : Key{b->seq_, a->seq_};
  }

  // Plain pointers, used only between FindTouching and the first callback, while nothing can
  // destroy what they point at.
  struct Found {
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    b2Fixture* fa;
    b2Fixture* fb;
    b2Contact* contact;  // null for pairs from the overlap pass
  };

  enum class Kind { Enter, Stay, Exit };
  // Holds both views of a pair, filled in completely before delivery. Trigger events leave forA
  // and forB empty, since trigger callbacks receive only the other collider.
  struct Event {
    Kind kind;
    bool trigger;
    Ref<Collider2D> a, b;
    Collision2D forA, forB;
  };

  void FillCollision(Event& e, const Found& f) {
    Collider2D* a = f.a;
    Collider2D* b = f.b;
    b2Body* ba = f.fa->GetBody();
    b2Body* bb = f.fb->GetBody();
    // Velocities as they were before the solver separated the pair.
    auto before = [this](b2Body* b) {
      // Bodies without a Rigidbody2D are not in the list; the fallback reads their current
      // velocity, which is zero for static ones.
      auto it = std::lower_bound(preVelocity_.begin(), preVelocity_.end(), b, [](auto& x, b2Body* k) { return x.first < k; });
      return V(it != preVelocity_.end() && it->first == b ? it->second : b->GetLinearVelocity());
    };
    Vec2 va = before(ba), vb = before(bb);
    Describe(e.forA, a, b, vb - va);
    Describe(e.forB, b, a, va - vb);
    b2WorldManifold wm;
    int count = 0;
    if (f.contact) {
      f.contact->GetWorldManifold(&wm);
      count = f.contact->GetManifold()->pointCount;
    } else {
      count = CollideFixtures(f.fa, f.fb, wm);
    }
    for (int i = 0; i < count; ++i) {
      Vec2 pt = V(wm.points[i]), n = V(wm.normal);  // normal points from A to B
      // The receiver's normal must point away from the other collider, so side A gets the reversed
      // normal and side B the original.
      e.forA.contacts.push_back({pt, -n, wm.separations[i]});
      e.forB.contacts.push_back({pt, n, wm.separations[i]});
    }
  }

  // Computes a contact manifold for a pair Box2D made no contact for, and returns the number of
  // points written to wm.
  static int CollideFixtures(b2Fixture* fa, b2Fixture* fb, b2WorldManifold& wm) {
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Shape* sa = fa->GetShape();
    b2Shape* sb = fb->GetShape();
    b2Manifold m;
    bool ca = sa->GetType() == b2Shape::e_circle, cb = sb->GetType() == b2Shape::e_circle;
    if (ca && cb) {
      b2CollideCircles(&m, static_cast<b2CircleShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
    } else if (!ca && cb) {
      b2CollidePolygonAndCircle(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2CircleShape*>(sb), xb);
    } else if (ca && !cb) {
      // Box2D has only a polygon-against-circle routine, so the shapes are swapped. The normal
      // then points from B to A and is turned round to keep the A to B convention.
      b2CollidePolygonAndCircle(&m, static_cast<b2PolygonShape*>(sb), xb, static_cast<b2CircleShape*>(sa), xa);
      wm.Initialize(&m, xb, sb->m_radius, xa, sa->m_radius);
      wm.normal = -wm.normal;
      return m.pointCount;
    } else {
      b2CollidePolygons(&m, static_cast<b2PolygonShape*>(sa), xa, static_cast<b2PolygonShape*>(sb), xb);
    }
    wm.Initialize(&m, xa, sa->m_radius, xb, sb->m_radius);
    return m.pointCount;
  }

  // A stable sort in place: std::stable_sort takes a scratch buffer from the heap on every call, and
  // this runs each fixed step. The lists are short and mostly in last step's order already.
  template <class It, class Less>
  static void StableSortInPlace(It first, It last, Less less) {
    // Insertion sort: each element is rotated into place behind its equals. Inserting 2 into 1, 3,
    // 3 gives 1, 2, 3, 3 with the two threes in their old order, so the first pair found stays
    // first.
    for (It i = first; i != last; ++i) std::rotate(std::upper_bound(first, i, *i, less), i, std::next(i));
  }

  // Pairs touching after this step, sorted by key (first found wins), into now_.
  void FindTouching() {
    std::vector<std::pair<Key, Found>>& now = now_;
    now.clear();
    auto byKey = [](const std::pair<Key, Found>& x, const std::pair<Key, Found>& y) { return x.first < y.first; };
    for (b2Contact* ct = world_->GetContactList(); ct; ct = ct->GetNext()) {
      if (!ct->IsTouching() || !ct->IsEnabled()) continue;
      b2Fixture* fa = ct->GetFixtureA();
      b2Fixture* fb = ct->GetFixtureB();
      Collider2D* a = ColliderOf(fa);
      Collider2D* b = ColliderOf(fb);
      if (!a || !b || a == b) continue;
      now.push_back({KeyOf(a, b), Found{a, b, fa->IsSensor() || fb->IsSensor(), fa, fb, ct}});
    }
    StableSortInPlace(now.begin(), now.end(), byKey);
    // Colliders with several fixtures can have several contacts; one entry per pair remains, and
    // its contact supplies the reported points.
    now.erase(std::unique(now.begin(), now.end(), [](auto& x, auto& y) { return x.first == y.first; }), now.end());
    const size_t contacts = now.size();
    // The first part of the list is sorted and searched by halving. Pairs appended by the overlap
    // pass are not sorted yet, so they are scanned one by one.
    auto known = [&](const Key& k) {
      auto it = std::lower_bound(now.begin(), now.begin() + long(contacts), k, [](auto& x, const Key& key) { return x.first < key; });
      if (it != now.begin() + long(contacts) && it->first == k) return true;
      for (size_t i = contacts; i < now.size(); ++i)
        if (now[i].first == k) return true;
      return false;
    };
    // Overlap pass for pairs where neither body is dynamic (Box2D makes no contact for them).
    struct Query : b2QueryCallback {
      std::vector<b2Fixture*>& found;
      explicit Query(std::vector<b2Fixture*>& into) : found(into) { found.clear(); }
      bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
      }
    };
    for (Collider2D* a : colliders_) {
      for (b2Fixture* fa : a->fixtures_) {
        b2Body* ba = fa->GetBody();
        // Pairs involving a dynamic body were already covered by the contact list.
        if (ba->GetType() == b2_dynamicBody) continue;
        Query q(queryFound_);
        world_->QueryAABB(&q, fa->GetAABB(0));
        for (b2Fixture* fb : q.found) {
          b2Body* bb = fb->GetBody();
          Collider2D* b = ColliderOf(fb);
          if (!b || b == a || bb == ba || bb->GetType() == b2_dynamicBody) continue;
          bool trigger = fa->IsSensor() || fb->IsSensor();
          if (!trigger && !BodyOf(ba) && !BodyOf(bb)) continue;  // scenery against scenery
          Key k = KeyOf(a, b);
          // Each pair comes up from both sides, and once per fixture combination, so repeats are
          // dropped here.
          if (known(k)) continue;
          // The box query returns only candidates; this tests the actual shapes. The null contact
          // tells FillCollision to compute the manifold itself.
          if (b2TestOverlap(fa->GetShape(), 0, fb->GetShape(), 0, ba->GetTransform(), bb->GetTransform()))
            now.push_back({k, Found{a, b, trigger, fa, fb, nullptr}});
        }
      }
    }
    // The appended pairs need sorting in, because Notify looks keys up by halving and later keeps
    // this order in touching_.
    StableSortInPlace(now.begin(), now.end(), byKey);
  }

  // Events are kept with their contact lists between steps: a steady contact allocates nothing.
  Event& NextEvent(Kind kind, bool trigger, Collider2D* a, Collider2D* b) {
    if (eventsUsed_ == events_.size()) events_.emplace_back();
    Event& e = events_[eventsUsed_++];
    e.kind = kind;
    e.trigger = trigger;
    e.a = a;
    e.b = b;
    for (Collision2D* c : {&e.forA, &e.forB}) {
      // The contact list is moved out and back around the reset, so its storage survives.
      std::vector<ContactPoint2D> keep = std::move(c->contacts);
      keep.clear();
      *c = Collision2D{};
      c->contacts = std::move(keep);
    }
    return e;
  }

  static void Describe(Collision2D& c, Collider2D* self, Collider2D* other, Vec2 relativeVelocity) {
    c.collider = other;
    c.otherCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.otherRigidbody = self->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.transform = other->transform();
    c.relativeVelocity = relativeVelocity;
  }

  // Binary search, so v must be sorted by key; returns end() when the key is absent.
  template <class V>
  static auto FindKey(V& v, const Key& k) {
    auto it = std::lower_bound(v.begin(), v.end(), k, [](auto& x, const Key& key) { return x.first < key; });
    return it != v.end() && it->first == k ? it : v.end();
  }

  // Compares this step's pairs with the last step's. Exits are queued first, then enters and
  // stays; delivery starts only when the queue is complete, so callbacks cannot disturb the
  // comparison.
  void Notify() {
    FindTouching();
    const std::vector<std::pair<Key, Found>>& now = now_;
    eventsUsed_ = 0;
    for (auto& [k, old] : touching_) {
      auto it = FindKey(now, k);
      // A pair whose trigger flag changed counts as ended and begun: going from solid to trigger
      // sends a collision exit, then a trigger enter.
      if (it != now.end() && it->second.trigger == old.trigger) continue;
      // A destroyed collider's pairs end quietly.
      if (!old.a || !old.b || old.a->destroyPending() || old.b->destroyPending()) continue;
      Collider2D* a = old.a.get();
      Collider2D* b = old.b.get();
      Event& e = NextEvent(Kind::Exit, old.trigger, a, b);
      // The shapes are apart by now, so an exit carries no contact points and a zero relative
      // velocity.
      Describe(e.forA, a, b, {});
      Describe(e.forB, b, a, {});
    }
    next_.clear();
    for (auto& [k, f] : now) {
      auto it = FindKey(touching_, k);
      bool stay = it != touching_.end() && it->second.trigger == f.trigger;
      Event& e = NextEvent(stay ? Kind::Stay : Kind::Enter, f.trigger, f.a, f.b);
      if (!f.trigger) FillCollision(e, f);
      next_.push_back({k, Pair{f.a, f.b, f.trigger}});
    }
    // Swapped before delivery, so IsTouching called from a callback already answers for the step
    // just finished.
    touching_.swap(next_);
    // Delivered from a copy of the count: a receiver's own physics queries do not touch the list.
    const size_t count = eventsUsed_;
    for (size_t i = 0; i < count; ++i) Deliver(events_[i]);
    // Drop the references, keeping the storage.
    for (size_t i = 0; i < count; ++i) events_[i].a = events_[i].b = nullptr;
  }

  // Gathers the components to notify: those on the collider's object, plus those on its rigid
  // body's object when that is another one. References are collected because callbacks may add or
  // remove components during delivery.
  static void Receivers(Collider2D* c, std::vector<Ref<Component>>& out) {
    out.clear();
    GameObject* g = c->gameObject();
    for (auto& comp : g->components()) out.emplace_back(comp.get());
    if (Rigidbody2D* rb = c->attachedRigidbody(); rb && rb->gameObject() != g)
      for (auto& comp : rb->gameObject()->components()) out.emplace_back(comp.get());
  }

  void Deliver(Event& e) {
    std::vector<Ref<Component>>& receivers = receivers_;
    for (int side = 0; side < 2; ++side) {
      Collider2D* self = (side == 0 ? e.a : e.b).get();
      Collider2D* other = (side == 0 ? e.b : e.a).get();
      // An earlier callback may have destroyed either collider, in which case the rest of the
      // event is dropped.
      if (!self || !other) return;
      const Collision2D& col = side == 0 ? e.forA : e.forB;
      Receivers(self, receivers);
      for (auto& r : receivers) {
        Component* c = r.get();
        // Checked again for each receiver, because the one before it may have destroyed this
        // component or one of the colliders.
        if (!c || c->destroyPending() || !e.a || !e.b) continue;
        if (e.trigger) {
          switch (e.kind) {
            case Kind::Enter: c->OnTriggerEnter2D(other); break;
            case Kind::Stay: c->OnTriggerStay2D(other); break;
            case Kind::Exit: c->OnTriggerExit2D(other); break;
          }
        } else {
          switch (e.kind) {
            case Kind::Enter: c->OnCollisionEnter2D(col); break;
            case Kind::Stay: c->OnCollisionStay2D(col); break;
            case Kind::Exit: c->OnCollisionExit2D(col); break;
          }
        }
      }
    }
  }

  bool Touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a == b) return false;
    return FindKey(touching_, KeyOf(a, b)) != touching_.end();
  }

  // ---- queries ----------------------------------------------------------------------------

  std::vector<b2Fixture*> Candidates(const b2AABB& box) {
    std::vector<b2Fixture*> found;
    CandidatesInto(box, found);
    return found;
  }
  // Collects fixtures whose broad-phase boxes meet the given box. That is a superset of the real
  // overlaps, so callers follow up with an exact test.
  void CandidatesInto(const b2AABB& box, std::vector<b2Fixture*>& found) {
    struct Query : b2QueryCallback {
      std::vector<b2Fixture*>* found;
      bool ReportFixture(b2Fixture* f) override {
        found->push_back(f);
        return true;
      }
    } q;
    q.found = &found;
    found.clear();
    world_->QueryAABB(&q, box);
  }

  static std::vector<Collider2D*> Unique(std::vector<Collider2D*> v) {
    // Ordered by enable order rather than address, so results repeat from run to run; equal
    // pointers end up adjacent for the removal.
    std::sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) { return a->seq_ < b->seq_; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  }

  std::vector<Collider2D*> OverlapShape(const b2Shape& shape, int mask) {
    std::vector<Collider2D*> out;
    OverlapShapeInto(shape, mask, out);
    return out;
  }
  // Into the caller's buffer, through a kept scratch list: no allocation once both have grown.
  void OverlapShapeInto(const b2Shape& shape, int mask, std::vector<Collider2D*>& out) {
    Push();
    b2AABB box;
    // The query shape already holds world coordinates, so it is tested with an identity transform.
    b2Transform identity;
    identity.SetIdentity();
    shape.ComputeAABB(&box, identity, 0);
    CandidatesInto(box, scratch_);
    out.clear();
    for (b2Fixture* f : scratch_) {
      Collider2D* c = ColliderOf(f);
      if (c && InMask(c, mask) && b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
        out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->seq_ < b->seq_; });
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }

  std::vector<Collider2D*> OverlapPoint(Vec2 p, int mask, bool doPush = true) {
    if (doPush) Push();
    b2AABB box;
    // The point is widened to a tiny box for the candidate search; TestPoint then decides exactly.
    box.lowerBound = B(p) - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = B(p) + b2Vec2(b2_epsilon, b2_epsilon);
    std::vector<Collider2D*> out;
    for (b2Fixture* f : Candidates(box)) {
      Collider2D* c = ColliderOf(f);
      if (c && InMask(c, mask) && f->TestPoint(B(p))) out.push_back(c);
    }
    return Unique(std::move(out));
  }

  std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, int mask) {
    Push();
    std::vector<RaycastHit2D> hits;
    Vec2 d = direction.Normalized();
    // An infinite or NaN distance falls back to the cap.
    float len = std::isfinite(distance) ? std::min(distance, kRayInfinity) : kRayInfinity;
    // Box2D never reports a shape that contains the ray's origin: test the point first.
    for (Collider2D* c : OverlapPoint(origin, mask, false)) hits.push_back({c, origin, -d, 0, 0});
    // A ray without direction or length still reports the colliders around its origin; Box2D
    // itself does not accept a ray of zero length.
    if (d.SqrLength() > 0 && len > 0) {
      struct Ray : b2RayCastCallback {
        std::vector<RaycastHit2D>* hits;
        size_t inside;
        int mask;
        float len;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
          Collider2D* c = ColliderOf(f);
          // Returning -1 makes Box2D ignore the fixture, while 1 lets the ray go on at full
          // length. Together they collect hits all along the ray instead of only the closest.
          if (!c || !InMask(c, mask)) return -1;
          // A collider already reported at the origin is skipped, as the ray could still enter
          // another of its triangles.
          for (size_t i = 0; i < inside; ++i)
            if ((*hits)[i].collider == c) return 1;
          // The fraction is relative to len: 0.25 of a ray of 10 is a distance of 2.5.
          hits->push_back({c, V(point), V(normal), fraction * len, fraction});
          return 1;
        }
      } ray;
      ray.hits = &hits;
      ray.inside = hits.size();
      ray.mask = mask;
      ray.len = len;
      world_->RayCast(&ray, B(origin), B(origin + d * len));
    }
    // Nearest first, with ties broken by enable order, so the filter below keeps each collider's
    // closest hit.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
      return a.distance != b.distance ? a.distance < b.distance : a.collider->seq_ < b.collider->seq_;
    });
    // One hit per collider (a polygon split into parts may report several).
    std::vector<RaycastHit2D> out;
    for (auto& h : hits)
      if (std::none_of(out.begin(), out.end(), [&](const RaycastHit2D& o) { return o.collider == h.collider; }))
        out.push_back(h);
    return out;
  }

  // Forgets everything without destroying bodies one by one, since replacing the b2World frees
  // them together. Clearing registered_ and body_ turns a later Unregister from a component's
  // destructor into a no-op.
  void OnReset() {
    for (Collider2D* c : colliders_) {
      c->fixtures_.clear();
      c->body_ = c->ownBody_ = nullptr;
      c->registered_ = false;
    }
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
    colliders_.clear();
    bodies_.clear();
    // Pairs vanish without exit events.
    touching_.clear();
    preVelocity_.clear();
    nextSeq_ = 1;
    steps_ = 0;
    // A fresh world: same inputs after a reset give the same simulation.
    world_ = std::make_unique<b2World>(B(gravity_));
  }

 private:
  // The hooks are added when Get() is first called, so no fixed step runs physics before something
  // has used it.
  PhysicsWorld() : world_(std::make_unique<b2World>(B(gravity_))) {
    World::Get().AddHook(FramePhase::FixedStep, [] { Get().Step(Time::fixedDeltaTime); });
    World::Get().resetting.Add([] { Get().OnReset(); });
  }

  // Must stay declared above world_: members are initialised in this order, and the constructor
  // builds the world from gravity_.
  Vec2 gravity_{0, -9.81f};
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<std::pair<Key, Pair>> touching_, next_;  // sorted by key
  std::vector<std::pair<Key, Found>> now_;
  std::vector<Event> events_;
  // Number of entries in events_ in use this step; the ones beyond it are kept storage.
  size_t eventsUsed_ = 0;
  std::vector<Ref<Component>> receivers_;
  // Kept from step to step, so a steady step allocates nothing: sorted by body, and by pair key.
  std::vector<std::pair<b2Body*, b2Vec2>> preVelocity_;
  // A body's state before the step, needed to restore velocities and frozen axes and to see
  // whether it moved.
  struct Pre {
    Rigidbody2D* rb;
    b2Vec2 pos;
    float angle;
    b2Vec2 savedVelocity;
    float savedAngular;
  };
  std::vector<Pre> pre_;
  uint64_t nextSeq_ = 1;
  int64_t steps_ = 0;
  std::vector<b2Fixture*> scratch_;  // overlap candidates, kept between queries
  Collider2D::Shape syncLocal_, syncShape_;  // SyncCollider's working shapes and comparison key
  std::vector<float> syncKey_;
  std::vector<Rigidbody2D*> pushBodies_;
  std::vector<Collider2D*> pushColliders_;
  std::vector<b2Fixture*> queryFound_;  // FindTouching's overlap query, kept between steps
};

// ---- Physics2D ------------------------------------------------------------------------------

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

Vec2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Get().SetGravity(g); }

// Gathers all hits and returns the nearest, or a default hit when there is none.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto hits = PhysicsWorld::Get().RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, distance, layerMask);
}

// The length is passed separately because RaycastAll normalises the direction. A hit's fraction
// thus runs from 0 at a to 1 at b, as long as the line is shorter than the ray cap.
RaycastHit2D Physics2D::Linecast(Vec2 a, Vec2 b, int layerMask) { return Raycast(a, b - a, (b - a).Length(), layerMask); }

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  return PhysicsWorld::Get().OverlapPoint(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, int layerMask) {
  std::vector<Collider2D*> out;
  OverlapCircleNonAlloc(center, radius, out, layerMask);
  return out;
}
// The contents of results are replaced, not added to. A negative radius is treated as 0.
int Physics2D::OverlapCircleNonAlloc(Vec2 center, float radius, std::vector<Collider2D*>& results, int layerMask) {
  b2CircleShape s;
  s.m_p = B(center);
  s.m_radius = std::max(radius, 0.0f);
  PhysicsWorld::Get().OverlapShapeInto(s, layerMask, results);
  return int(results.size());
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask) {
  auto all = OverlapBoxAll(center, size, angle, layerMask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, int layerMask) {
  // Half extents, so a size of (2, 1) gives 1 and 0.5. The lower limit keeps a flat or empty box a
  // valid polygon.
  float hx = std::max(std::fabs(size.x) * 0.5f, b2_linearSlop), hy = std::max(std::fabs(size.y) * 0.5f, b2_linearSlop);
  b2PolygonShape s;
  s.SetAsBox(hx, hy, B(center), angle * kDeg2Rad);
  return PhysicsWorld::Get().OverlapShape(s, layerMask);
}

void Physics2D::SyncTransforms() { PhysicsWorld::Get().Push(); }
// Runs a whole step, including the callbacks to components.
void Physics2D::Simulate(float dt) { PhysicsWorld::Get().Step(dt); }
int64_t Physics2D::stepCount() { return PhysicsWorld::Get().steps(); }

// ---- Collider2D -----------------------------------------------------------------------------

ZN_REGISTER(Collider2D)
ZN_REGISTER(BoxCollider2D)
ZN_REGISTER(CircleCollider2D)
ZN_REGISTER(PolygonCollider2D)

Collider2D::~Collider2D() { PhysicsWorld::Get().Unregister(this); }

void Collider2D::Fields(FieldVisitor& v) {
  v("isTrigger", isTrigger);
  v("offset", offset);
  v("friction", friction);
  v("bounciness", bounciness);
  v("density", density);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Register(this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().Unregister(this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!gameObject()) return nullptr;
  Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
  // A body that is found but disabled counts as none, and the search does not continue further up.
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

// Works from the transforms as they stand, without touching the simulation, so it is also usable
// while the collider is disabled.
Collider2D::Shape Collider2D::WorldShape() const {
  Shape s = LocalShape();
  Transform* t = transform();
  for (Vec2& p : s.points) p = t->TransformPoint(Vec3(p, 0)).xy();
  s.center = t->TransformPoint(Vec3(s.center, 0)).xy();
  Vec3 sc = t->lossyScale();
  s.radius *= std::max(std::fabs(sc.x), std::fabs(sc.y));
  return s;
}

Rect Collider2D::bounds() const {
  Shape s = WorldShape();
  if (s.circle) return {s.center.x - s.radius, s.center.y - s.radius, 2 * s.radius, 2 * s.radius};
  // A polygon without an outline gives an empty rectangle at its centre.
  if (s.points.empty()) return {s.center.x, s.center.y, 0, 0};
  Vec2 lo = s.points[0], hi = s.points[0];
  for (Vec2 p : s.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  Shape s = WorldShape();
  if (s.circle) return (p - s.center).SqrLength() <= s.radius * s.radius;
  std::vector<Vec2> hull = ConvexHull(s.points, 0);
  if (hull.empty()) return false;
  // The hull runs counter-clockwise, so an inside point lies left of each edge; a point exactly on
  // an edge has a cross product of zero and counts as inside.
  for (size_t i = 0; i < hull.size(); ++i)
    if (Cross(hull[i], hull[(i + 1) % hull.size()], p) < 0) return false;
  return true;
}

bool Collider2D::IsTouching(const Collider2D* other) const { return PhysicsWorld::Get().Touching(this, other); }

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("autoSize", autoSize);
  v("size", size);
}

void BoxCollider2D::LocalShapeInto(Shape& s) const {
  s.circle = false;
  s.radius = 0;
  Vec2 c = offset, sz = size;
  if (autoSize)
    if (RectTransform* rt = rectTransform()) {
      Rect r = rt->rect();
      // The offset is added to the rectangle's centre, while the authored size is replaced
      // entirely.
      c += r.center();
      sz = r.size();
    }
  Vec2 h = {sz.x * 0.5f, sz.y * 0.5f};
  // Size (2, 1) with offset (1, 0) gives corners from (0, -0.5) to (2, 0.5), counter-clockwise
  // from the lower left.
  s.points.assign({{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}});
  s.center = c;
}

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("autoSize", autoSize);
  v("radius", radius);
}

void CircleCollider2D::LocalShapeInto(Shape& s) const {
  s.points.clear();
  s.circle = true;
  s.center = offset;
  s.radius = radius;
  if (autoSize)
    if (RectTransform* rt = rectTransform()) {
      Rect r = rt->rect();
      s.center += r.center();
      // A rectangle of 100 by 60 gives radius 30; absolute values keep a negative extent from
      // producing a negative radius.
      s.radius = std::min(std::fabs(r.width), std::fabs(r.height)) * 0.5f;
    }
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points);
}

void PolygonCollider2D::LocalShapeInto(Shape& s) const {
  s.circle = false;
  s.radius = 0;
  s.points.clear();
  s.center = offset;
  // Authored points win over the rectangle. With neither, the outline stays empty and SyncCollider
  // creates no fixture.
  if (!points.empty()) {
    for (Vec2 p : points) s.points.push_back(p + offset);
  } else if (RectTransform* rt = rectTransform()) {
    Rect r = rt->rect();
    s.points.assign({{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}});
    for (Vec2& p : s.points) p += offset;
  }
}

// ---- Rigidbody2D ----------------------------------------------------------------------------

ZN_REGISTER(Rigidbody2D)

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Get().Unregister(this); }

void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", bodyType);
  v("gravityScale", gravityScale);
  v("mass", mass);
  v("linearDrag", linearDrag);
  v("angularDrag", angularDrag);
  v("freezeRotation", freezeRotation);
  v("freezePositionX", freezePositionX);
  v("freezePositionY", freezePositionY);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Register(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().Unregister(this); }
void Rigidbody2D::ApplySettings() { PhysicsWorld::Get().ApplySettings(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D t) {
  bodyType = t;
  ApplySettings();
}
void Rigidbody2D::SetGravityScale(float g) {
  gravityScale = g;
  ApplySettings();
}
void Rigidbody2D::SetMass(float m) {
  mass = m;
  // ApplySettings has no means of noticing a new mass by comparison, so the flag must be set
  // first.
  massDirty_ = true;
  ApplySettings();
}
int Rigidbody2D::constraints() const {
  return (freezePositionX ? RigidbodyConstraints2D::FreezePositionX : 0) |
         (freezePositionY ? RigidbodyConstraints2D::FreezePositionY : 0) |
         (freezeRotation ? RigidbodyConstraints2D::FreezeRotation : 0);
}
void Rigidbody2D::SetConstraints(int f) {
  freezePositionX = f & RigidbodyConstraints2D::FreezePositionX;
  freezePositionY = f & RigidbodyConstraints2D::FreezePositionY;
  freezeRotation = f & RigidbodyConstraints2D::FreezeRotation;
  // Passes on the rotation lock; the position freezes need no call, as Step reads them directly.
  ApplySettings();
}
void Rigidbody2D::SetFreezeRotation(bool f) {
  freezeRotation = f;
  ApplySettings();
}

// The live body is authoritative while it exists; velocity_ serves only as the value kept while
// disabled.
Vec2 Rigidbody2D::velocity() const { return body_ ? V(body_->GetLinearVelocity()) : velocity_; }
void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_) {
    body_->SetLinearVelocity(B(v));
    if (v.SqrLength() > 0) body_->SetAwake(true);
  }
}
float Rigidbody2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_; }
void Rigidbody2D::SetAngularVelocity(float w) {
  angularVelocity_ = w;
  if (body_) body_->SetAngularVelocity(w * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const { return body_ ? V(body_->GetPosition()) : transform()->position().xy(); }
// Places transform and body at once, without contacts on the way, unlike MovePosition.
void Rigidbody2D::SetPosition(Vec2 p) {
  Transform* t = transform();
  t->SetPosition({p.x, p.y, t->position().z});
  if (body_) {
    body_->SetTransform(B(p), body_->GetAngle());
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  }
  // Recorded so that the next Push does not take this for an outside edit and place the body a
  // second time.
  lastPos_ = t->position().xy();
  lastAngle_ = AngleOf(t);
}
float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRad2Deg : transform()->eulerAngles().z; }
void Rigidbody2D::SetRotation(float degrees) {
  Transform* t = transform();
  Vec3 e = t->eulerAngles();
  t->SetEulerAngles({e.x, e.y, degrees});
  if (body_) body_->SetTransform(body_->GetPosition(), degrees * kDeg2Rad);
  lastPos_ = t->position().xy();
  lastAngle_ = AngleOf(t);
}
// Only notes the target; the next Step carries it out and clears the flag. Of several calls before
// one step, the last wins.
void Rigidbody2D::MovePosition(Vec2 p) {
  hasMove_ = true;
  moveTarget_ = p;
}
// Works like MovePosition, turning the shorter way round to the given angle.
void Rigidbody2D::MoveRotation(float degrees) {
  hasMoveRotation_ = true;
  moveRotation_ = degrees;
}
void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
  if (!body_) return;
  // An impulse changes the velocity at once, while a force acts during the next step. The final
  // argument wakes a sleeping body, which would otherwise ignore the push.
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(B(f), true);
  else body_->ApplyForceToCenter(B(f), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
  else body_->ApplyTorque(torque, true);
}
bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}

}  // namespace zn
