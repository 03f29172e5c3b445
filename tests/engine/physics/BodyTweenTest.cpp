/*
 * Drives rigid bodies with BodyTweens and checks where they end up, what contacts they report on
 * the way and when the tween stops being active. The fixture resets the shared World around each
 * test and fixes the physics step at 0.02 s, while frames advance by 1/60 s. A test builds bodies,
 * starts a tween, runs frames and then reads the body, the transform and the HitLog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BodyTween.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"

using namespace zn;

namespace {

class HitLog : public Component {
  ZN_COMPONENT(HitLog, Component)
 public:
  std::vector<std::string> hits;
  void OnCollisionEnter2D(const Collision2D& c) override { hits.push_back(c.collider->name()); }
  void OnTriggerEnter2D(Collider2D* o) override { hits.push_back(o->name()); }
};
ZN_REGISTER(HitLog)

class BodyTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Time::fixedDeltaTime = 0.02f;
  }
  void TearDown() override { World::Get().Reset(); }
  // Frames of the game's own rate, so fixed steps and tween updates interleave unevenly.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  }
  static GameObject* Body(const char* name, Vec2 pos, RigidbodyType2D type) {
    GameObject* g = GameObject::Create(name, nullptr, false);
    g->transform()->SetPosition({pos.x, pos.y, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    // Without gravity the tween alone moves a dynamic body, so the end positions can be checked to
    // 1e-4.
    rb->SetGravityScale(0);
    return g;
  }
};

TEST_F(BodyTweenTest, MovesTheBodyThroughThePhysicsStepAndEndsOnTheTarget) {
  for (RigidbodyType2D type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
    SCOPED_TRACE(type == RigidbodyType2D::Kinematic ? "kinematic" : "dynamic");
    // SetUp runs once per test, not per loop pass, so the second body type needs its own clean
    // world.
    World::Get().Reset();
    GameObject* man = Body("Man", {0, 0}, type);
    auto* log = man->AddComponent<HitLog>();
    // A wall across the way reports the contact as the body passes it.
    GameObject* wall = GameObject::Create("Wall", nullptr, false);
    wall->transform()->SetPosition({1.5f, 0, 0});
    wall->AddComponent<BoxCollider2D>()->SetSize({0.05f, 3});
    auto* rb = man->GetComponent<Rigidbody2D>();
    bool done = false;
    Tween t = BodyTweens::Move(rb, {3, 1}, 0.5f).OnComplete([&] { done = true; });
    // 15 frames are 0.25 s, half of the 0.5 s tween; the next 20 bring the total to about 0.58 s,
    // past its end.
    Frames(15);
    EXPECT_FALSE(done);
    Vec2 mid = rb->position();
    EXPECT_GT(mid.x, 0.5f);
    EXPECT_LT(mid.x, 3.0f);
    Frames(20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NEAR(rb->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(man->transform()->position().x, 3.0f, 1e-4f);
    // Exactly one entry: a body that jumped over the wall would log none, and one that lost and
    // regained contact would log more.
    ASSERT_EQ(log->hits.size(), 1u);
    EXPECT_EQ(log->hits[0], "Wall");
  }
}

TEST_F(BodyTweenTest, SingleAxisDisabledBodyAndDestroyedBody) {
  GameObject* a = Body("A", {1, 2}, RigidbodyType2D::Kinematic);
  auto* ra = a->GetComponent<Rigidbody2D>();
  BodyTweens::MoveX(ra, -1, 0.2f);
  Frames(20);
  EXPECT_NEAR(ra->position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(ra->position().y, 2.0f, 1e-4f);
  // Starts from where MoveX left the body, so x must still be -1 afterwards: a single-axis tween
  // leaves the other axis alone.
  BodyTweens::MoveY(ra, 0, 0.2f);
  Frames(20);
  EXPECT_NEAR(ra->position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(ra->position().y, 0.0f, 1e-4f);

  // Without a live physics body (the component off) the body is placed directly.
  ra->SetEnabled(false);
  BodyTweens::Move(ra, {2, 2}, 0.1f);
  Frames(10);
  EXPECT_NEAR(a->transform()->position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(a->transform()->position().y, 2.0f, 1e-4f);

  // The tween dies with its body.
  GameObject* b = Body("B", {0, 0}, RigidbodyType2D::Dynamic);
  // The tween lasts 1 s but only 10 frames (about 0.17 s) run, so its end below comes from the
  // destroyed body and not from completion.
  Tween t = BodyTweens::Move(b->GetComponent<Rigidbody2D>(), {5, 0}, 1);
  Frames(5);
  GameObject::Destroy(b);
  Frames(5);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(BodyTweens::Move(nullptr, {1, 1}, 1).IsActive());
}

}  // namespace
