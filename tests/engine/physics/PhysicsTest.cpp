/*
 * Checks the 2D physics layer through its public calls: contact and trigger notifications, ray and
 * overlap queries, body types, constraints, pair endings and repeatability. The fixture resets the
 * shared World and sets a 0.02 s fixed step, and tests advance it with Step, so n steps are n *
 * 0.02 s of simulated time. ContactLog components turn callbacks into strings such as
 * "TriggerEnter:Item", which the tests count after stepping. Queries are read directly and need no
 * step first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace zn;

namespace {

// Records every physics notification its object receives.
class ContactLog : public Component {
  ZN_COMPONENT(ContactLog, Component)
 public:
  std::vector<std::string> log;
  std::vector<Collision2D> collisions;
  std::function<void(Collider2D*)> onTriggerEnter;
  // Matches the whole string, so the kind and the other object's name must both agree; objects
  // that share a name would be counted together.
  int Count(const std::string& s) const { return int(std::count(log.begin(), log.end(), s)); }
  void OnTriggerEnter2D(Collider2D* o) override {
    // Logged before the hook runs, because the hook may destroy the other object and its name is
    // needed here.
    log.push_back("TriggerEnter:" + o->name());
    if (onTriggerEnter) onTriggerEnter(o);
  }
  void OnTriggerStay2D(Collider2D* o) override { log.push_back("TriggerStay:" + o->name()); }
  void OnTriggerExit2D(Collider2D* o) override { log.push_back("TriggerExit:" + o->name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    log.push_back("CollisionEnter:" + c.collider->name());
    // Keeps a copy so that a test can inspect the contact after the step has finished.
    collisions.push_back(c);
  }
  void OnCollisionStay2D(const Collision2D& c) override { log.push_back("CollisionStay:" + c.collider->name()); }
  void OnCollisionExit2D(const Collision2D& c) override { log.push_back("CollisionExit:" + c.collider->name()); }
};
ZN_REGISTER(ContactLog)

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::fixedDeltaTime = 0.02f;
  }
  void TearDown() override { World::Get().Reset(); }
  // One frame of exactly one fixed step.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) World::Get().Step(0.02f, 0.02);
  }
  // The position is in world space even when a parent is given; the collider is added without a
  // body, so a caller that wants motion adds a Rigidbody2D itself.
  static GameObject* Box(const char* name, Vec2 pos, Vec2 size = {1, 1}, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent, false);
    g->transform()->SetPosition({pos.x, pos.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize(size);
    return g;
  }
};

TEST_F(PhysicsTest, TriggerAndContactPairsBetweenMovedColliders) {
  // Interface objects under a canvas-like root (100 layout units per world unit), moved by
  // anchored position each frame as a tween would.
  struct Case {
    const char* name;
    int bodyA, bodyB;  // 0 none, 1 kinematic, 2 static body
    bool triggerA, triggerB;
    const char* kind;  // expected notification kind, or null for none
  };
  // A trigger reports even when neither side has a body, while two solid colliders need a body on
  // at least one side.
  const Case cases[] = {
      {"kinematic trigger vs plain collider", 1, 0, true, false, "Trigger"},
      {"plain trigger vs plain collider", 0, 0, true, false, "Trigger"},
      {"two kinematic triggers", 1, 1, true, true, "Trigger"},
      {"kinematic solid vs plain solid", 1, 0, false, false, "Collision"},
      {"static body solid vs kinematic solid", 2, 1, false, false, "Collision"},
      {"plain solids (scenery) report nothing", 0, 0, false, false, nullptr},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    World::Get().Reset();
    GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    GameObject* objs[2];
    for (int i = 0; i < 2; ++i) {
      objs[i] = GameObject::Create(i == 0 ? "A" : "B", canvas, true);
      objs[i]->rectTransform()->SetSize({100, 100});
      int body = i == 0 ? tc.bodyA : tc.bodyB;
      if (body) {
        auto* rb = objs[i]->AddComponent<Rigidbody2D>();
        rb->SetBodyType(body == 1 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Static);
      }
      objs[i]->AddComponent<BoxCollider2D>()->isTrigger = i == 0 ? tc.triggerA : tc.triggerB;
    }
    auto* logA = objs[0]->AddComponent<ContactLog>();
    auto* logB = objs[1]->AddComponent<ContactLog>();
    // No size was set on the collider, so a width of 1 shows that it took the 100-unit rect and
    // the canvas scale of 0.01.
    EXPECT_NEAR(objs[1]->GetComponent<BoxCollider2D>()->bounds().width, 1.0f, 1e-5f);

    // A sweeps across B from x = -300 to +300 layout units (-3..3 world units).
    int overlapSteps = 0;
    // 31 positions, 20 units apart. The boxes are 100 wide, so they touch or overlap from x = -100
    // to 100, which is 11 steps: Enter at -100, Stay on the 10 from -80 to 100, Exit at 120. The y
    // offset of 10 is far less than the height and does not affect this.
    for (float x = -300; x <= 300; x += 20) {
      objs[0]->rectTransform()->SetAnchoredPosition({x, 10});
      Step();
      if (std::fabs(x) <= 100) ++overlapSteps;  // edges touching count as a pair
    }
    if (!tc.kind) {
      EXPECT_TRUE(logA->log.empty());
      EXPECT_TRUE(logB->log.empty());
      continue;
    }
    std::string k = tc.kind;
    // Both sides must hear the same sequence, each naming the other object.
    for (auto [log, other] : {std::pair{logA, "B"}, std::pair{logB, "A"}}) {
      EXPECT_EQ(log->Count(k + "Enter:" + other), 1);
      EXPECT_EQ(log->Count(k + "Exit:" + other), 1);
      // Stay every step between enter and exit.
      EXPECT_EQ(log->Count(k + "Stay:" + other), overlapSteps - 1);
      // front() and back() on an empty vector are undefined, so stop here if nothing was logged.
      ASSERT_FALSE(log->log.empty());
      EXPECT_EQ(log->log.front(), k + "Enter:" + other);
      EXPECT_EQ(log->log.back(), k + "Exit:" + other);
    }
  }
}

// Follows one pair through its whole life: the crate falls for up to 2 s, rests, and is then
// thrown off. It also fixes how Collision2D is oriented: collider and rigidbody belong to the
// other object, otherCollider and otherRigidbody to the one being notified.
TEST_F(PhysicsTest, DynamicBodyLandsAndLeaves) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1});
  GameObject* crate = Box("Crate", {0, 3});
  auto* rb = crate->AddComponent<Rigidbody2D>();
  auto* crateLog = crate->AddComponent<ContactLog>();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Step(100);
  // Resting on top of the ground: centre at 0.5 + 0.5.
  EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
  EXPECT_EQ(crateLog->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionEnter:Crate"), 1);
  EXPECT_GT(crateLog->Count("CollisionStay:Ground"), 10);
  ASSERT_EQ(crateLog->collisions.size(), 1u);
  const Collision2D& c = crateLog->collisions[0];
  EXPECT_EQ(c.collider->gameObject(), ground);
  EXPECT_EQ(c.otherCollider->gameObject(), crate);
  EXPECT_EQ(c.otherRigidbody, rb);
  // The ground has a collider but no Rigidbody2D, so the other side's body is null.
  EXPECT_EQ(c.rigidbody, nullptr);
  ASSERT_FALSE(c.contacts.empty());
  EXPECT_NEAR(c.contacts[0].normal.y, 1.0f, 1e-3f);  // from the ground towards the crate
  EXPECT_GT(c.relativeVelocity.y, 1.0f);  // still ground (0) minus the falling crate

  // 8 units/s over 0.2 s would lift the crate 1.6 without gravity; asking for y above 1.5, from
  // rest at 1.0, leaves room for the pull back down.
  rb->SetVelocity({0, 8});
  Step(10);
  EXPECT_EQ(crateLog->Count("CollisionExit:Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionExit:Crate"), 1);
  EXPECT_GT(crate->transform()->position().y, 1.5f);
}

TEST_F(PhysicsTest, RaycastFirstAllAndStartInside) {
  GameObject* a = Box("A", {2, 0});
  GameObject* b = Box("B", {4, 0});
  GameObject* c = Box("C", {6, 0});
  // Triggers are still hit by rays: C is expected as the third result below.
  c->GetComponent<BoxCollider2D>()->isTrigger = true;
  GameObject* hidden = Box("Hidden", {3, 0}, {0.2f, 0.2f});
  hidden->SetLayer(5);
  // Takes layer 5 out, so Hidden, which sits between A and B, is skipped until the query that
  // omits the mask.
  int mask = LayerMask::DefaultRaycastLayers & ~(1 << 5);

  RaycastHit2D first = Physics2D::Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, mask);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->gameObject(), a);
  // A is 1 wide and centred at x = 2, so its near face is at 1.5.
  EXPECT_NEAR(first.distance, 1.5f, 0.02f);
  EXPECT_NEAR(first.point.x, 1.5f, 0.02f);
  EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);

  auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 200, mask);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].collider->gameObject(), a);
  EXPECT_EQ(all[1].collider->gameObject(), b);
  EXPECT_EQ(all[2].collider->gameObject(), c);
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 200).size(), 4u);  // the layer is back in
  // A is entered at 1.5 and B only at 3.5, beyond the limit of 3.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 3.0f, mask).size(), 1u);  // distance limits the ray

  // A ray starting inside a collider reports it first, at distance 0.
  auto inside = Physics2D::RaycastAll({2, 0}, {1, 0}, 200, mask);
  ASSERT_EQ(inside.size(), 3u);
  EXPECT_EQ(inside[0].collider->gameObject(), a);
  EXPECT_EQ(inside[0].distance, 0.0f);
  // Direction does not matter when the start is inside: A is reported although the ray heads out
  // of it to the left.
  EXPECT_EQ(Physics2D::Raycast({2, 0}, {-1, 0}, 200, mask).collider->gameObject(), a);
  // Zero length (a drag's first frame): only what contains the point.
  EXPECT_EQ(Physics2D::Raycast({4, 0}, {0, 0}, 0, mask).collider->gameObject(), b);
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 0}, 0, mask));
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 200, mask));
  // A moved collider is found where it is now, without a step in between.
  b->transform()->SetPosition({0, 3, 0});
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}, 200, mask).collider->gameObject(), b);
}

TEST_F(PhysicsTest, OverlapQueriesHonourLayerMask) {
  GameObject* a = Box("A", {0, 0});
  GameObject* b = Box("B", {3, 0});
  GameObject* ball = GameObject::Create("Ball", nullptr, false);
  ball->transform()->SetPosition({0, 3, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
  b->SetLayer(8);

  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), a->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, ~(1 << 8)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}, 1 << 8), b->GetComponent<Collider2D>());
  // 0.3 on both axes is about 0.42 from the ball's centre, within the 0.5 radius; 0.45 on both is
  // about 0.64 and falls outside.
  EXPECT_EQ(Physics2D::OverlapPoint({0.3f, 3.3f}), ball->GetComponent<Collider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 3.45f}), nullptr);  // inside the square, outside the circle
  // A's right face is at 0.5 and B's left face at 2.5, each 1.0 from the centre, so radius 1.1
  // reaches both and 0.5 reaches neither.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.5f).size(), 0u);
  // Into a kept buffer: cleared first, the same colliders in the same order, its storage reused.
  std::vector<Collider2D*> buffer{nullptr, nullptr, nullptr};
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.5f, 0}, 1.1f, buffer), 2);
  EXPECT_EQ(buffer, Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f));
  // Remembers the allocation: an equal data() pointer after an empty result and a refill shows
  // that the buffer was not reallocated.
  const Collider2D* const* storage = buffer.data();
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.5f, 0}, 0.5f, buffer), 0);
  EXPECT_TRUE(buffer.empty());
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({1.5f, 0}, 1.1f, buffer, 1 << 8), 1);
  EXPECT_EQ(buffer.data(), storage);
  // The box covers x from -0.25 to 0.25 and y from -0.5 to 3.5, so it meets A and the ball but not
  // B at x = 3.
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 1.5f}, {0.5f, 4}, 0).size(), 2u);  // A and the ball
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 1.5f}, {0.5f, 4}, 0, 1 << 8).size(), 0u);
  // A corner point counts as inside; 0.01 past the face does not.
  EXPECT_TRUE(a->GetComponent<Collider2D>()->OverlapPoint({0.5f, -0.5f}));
  EXPECT_FALSE(a->GetComponent<Collider2D>()->OverlapPoint({0.51f, 0}));
}

// Takes one body through kinematic, dynamic, kinematic and dynamic again. Each stage starts from
// the position the previous one left, so the order of the blocks matters.
TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
  GameObject* gift = Box("Gift", {0, 5});
  auto* rb = gift->AddComponent<Rigidbody2D>();
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Step(20);
  EXPECT_FLOAT_EQ(gift->transform()->position().y, 5.0f);  // kinematic ignores gravity

  rb->SetIsKinematic(false);
  Step(20);
  float y = gift->transform()->position().y;
  EXPECT_LT(y, 4.5f);
  EXPECT_LT(rb->velocity().y, -1.0f);

  rb->SetBodyType(RigidbodyType2D::Kinematic);
  // Velocity moves a kinematic body, so the speed gained while falling has to be cleared or the
  // gift would keep sinking.
  rb->SetVelocity({0, 0});
  Step(20);
  EXPECT_FLOAT_EQ(gift->transform()->position().y, y);

  // Velocity moves a kinematic body and the transform follows.
  rb->SetVelocity({5, 0});
  Step(10);
  // 5 units/s for 10 steps of 0.02 s is 1.0.
  EXPECT_NEAR(gift->transform()->position().x, 1.0f, 1e-4f);

  // MovePosition lands exactly on the target after one step; gravity scale 0 floats.
  rb->SetVelocity({0, 0});
  rb->MovePosition({-2, 1});
  Step();
  EXPECT_NEAR(gift->transform()->position().x, -2.0f, 1e-5f);
  EXPECT_NEAR(gift->transform()->position().y, 1.0f, 1e-5f);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  rb->SetGravityScale(0);
  Step(20);
  // Besides the missing gravity, this shows that the jump made by MovePosition left no vertical
  // speed behind.
  EXPECT_NEAR(gift->transform()->position().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, ConstraintsAndWriteBack) {
  Box("Ground", {0, 0}, {20, 1});
  GameObject* tilted = Box("Tilted", {0, 3});
  tilted->transform()->SetEulerAngles({0, 0, 30});
  auto* rb = tilted->AddComponent<Rigidbody2D>();
  rb->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
  // The sideways speed is there to be blocked: unconstrained, it would carry the box away from x =
  // 0.
  rb->SetVelocity({3, 0});
  Step(150);
  EXPECT_NEAR(tilted->transform()->position().x, 0.0f, 1e-5f);
  // Settled flat on a face: the rotation came back from the body.
  float z = tilted->transform()->eulerAngles().z;
  // Any face may end up down, so the angle is compared modulo 90. Adding 1 first keeps an angle
  // just short of a face from wrapping: 359.5 becomes 360.5 and leaves 0.5, while without the
  // shift it would leave 89.5 and fail. Remainders up to 2.5 pass.
  EXPECT_NEAR(std::fmod(z + 1.0f, 90.0f), 1.0f, 1.5f);
  EXPECT_NEAR(tilted->transform()->position().y, 1.0f, 0.05f);
}

// Separates two ways a pair can end: disabling a collider sends exits to both sides, while
// destroying an object sends none. The counts run over the whole test, so an added step or overlap
// changes the later expectations.
TEST_F(PhysicsTest, DestroyAndDisableEndPairs) {
  GameObject* sensor = Box("Sensor", {0, 0});
  sensor->GetComponent<BoxCollider2D>()->isTrigger = true;
  auto* sensorLog = sensor->AddComponent<ContactLog>();
  GameObject* item = Box("Item", {5, 0});
  item->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  auto* itemLog = item->AddComponent<ContactLog>();

  // Disabling a collider ends its pairs with exits on both sides.
  item->transform()->SetPosition({0.2f, 0, 0});
  Step();
  EXPECT_EQ(sensorLog->Count("TriggerEnter:Item"), 1);
  item->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Step();
  EXPECT_EQ(sensorLog->Count("TriggerExit:Item"), 1);
  EXPECT_EQ(itemLog->Count("TriggerExit:Sensor"), 1);
  item->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Step();
  // Enabling the collider again starts a new pair, so the count goes from 1 to 2 although the item
  // never moved.
  EXPECT_EQ(sensorLog->Count("TriggerEnter:Item"), 2);

  // Destroying the other object inside the callback: no crash, and the pair ends quietly.
  GameObject* second = Box("Second", {0, 0.3f});
  second->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
  sensorLog->onTriggerEnter = [](Collider2D* other) {
    if (other->name() == "Second") GameObject::Destroy(other->gameObject());
  };
  size_t before = sensorLog->log.size();
  Step(3);
  EXPECT_EQ(sensorLog->Count("TriggerEnter:Second"), 1);
  EXPECT_EQ(sensorLog->Count("TriggerExit:Second"), 0);
  // Item's pair began again one step before this block, and the step that reports Enter adds no
  // Stay, so the 3 steps here give exactly 3. Destroying Second in the callback must not disturb
  // them.
  EXPECT_EQ(sensorLog->Count("TriggerStay:Item"), 3);
  EXPECT_GT(sensorLog->log.size(), before);
  // Destroying the listener's own object mid-step is just as safe.
  sensorLog->onTriggerEnter = nullptr;
  GameObject::Destroy(item);
  Step(2);
  // The single exit is the one from disabling the collider earlier; destroying the item adds no
  // second one.
  EXPECT_EQ(sensorLog->Count("TriggerExit:Item"), 1);
}

// Builds a pile of six mixed crates, runs it for 120 steps (2.4 s) and folds the bytes of each
// root's position and rotation into one number. Resetting first makes every run start alike, and
// the finished scene stays in the World for the caller to read. The result depends on the order in
// which roots are visited.
uint64_t RunScene() {
  World::Get().Reset();
  GameObject* ground = GameObject::Create("Ground", nullptr, false);
  ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
  for (int i = 0; i < 6; ++i) {
    GameObject* g = GameObject::Create("Crate", nullptr, false);
    // Staggers the crates so they collide and topple: i = 5 starts at x = 0.3, y = 7.5, turned by
    // 35 degrees, and as an odd index gets a circle.
    g->transform()->SetPosition({0.3f * float(i % 3) - 0.3f, 2.0f + 1.1f * float(i), 0});
    g->transform()->SetEulerAngles({0, 0, 7.0f * float(i)});
    if (i % 2) g->AddComponent<CircleCollider2D>()->SetRadius(0.45f);
    else g->AddComponent<BoxCollider2D>()->SetSize({0.9f, 0.9f});
    g->AddComponent<Rigidbody2D>()->SetAngularVelocity(30.0f * float(i));
  }
  for (int s = 0; s < 120; ++s) World::Get().Step(0.02f, 0.02);
  uint64_t h = 1469598103934665603ull;
  World::Get().ForEachRoot([&](GameObject* g) {
    Vec3 p = g->transform()->position();
    Quat q = g->transform()->rotation();
    float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    unsigned char bytes[sizeof v];
    // Hashes the raw float bits, so even a difference in the last place, or 0.0 against -0.0,
    // changes the result.
    std::memcpy(bytes, v, sizeof v);
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  });
  return h;
}

TEST_F(PhysicsTest, SameStepsGiveSameTransforms) {
  uint64_t first = RunScene();
  float topY = 0;
  World::Get().ForEachRoot([&](GameObject* g) { topY = std::max(topY, g->transform()->position().y); });
  // The top crate starts at 7.5. Without this check, a simulation that did nothing would also give
  // two equal hashes.
  EXPECT_LT(topY, 2.0f + 1.1f * 5);  // the scene really moved
  // RunScene resets the World, so the height above had to be read before this second run.
  EXPECT_EQ(RunScene(), first);
}

TEST_F(PhysicsTest, ChildColliderJoinsParentBody) {
  GameObject* ground = Box("Ground", {0, 0}, {10, 1});
  (void)ground;
  GameObject* parent = GameObject::Create("Parent", nullptr, false);
  parent->transform()->SetPosition({0, 4, 0});
  auto* rb = parent->AddComponent<Rigidbody2D>();
  GameObject* child = Box("Child", {0, 4}, {1, 1}, parent);
  // Replaces the world position given to Box: the child now sits at (1, 4), beside the parent's
  // origin, so its collider is offset from the object that owns the body.
  child->transform()->SetLocalPosition({1, 0, 0});
  auto* log = parent->AddComponent<ContactLog>();
  EXPECT_EQ(child->GetComponent<Collider2D>()->attachedRigidbody(), rb);
  Step(100);
  // The child's box rests on the ground; the parent's body carries it, and its object hears of it.
  EXPECT_NEAR(child->transform()->position().y, 1.0f, 0.05f);
  EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
}

}  // namespace
