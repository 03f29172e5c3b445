// Cost of one physics step for a level-sized scene: interface colliders moved by code every
// frame (overlap pass), a few falling bodies (Box2D contacts), and a ray cast per frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace zn;

// Builds one canvas of moving interface items and eight free bodies above a ground box, then times
// frame after frame on that one scene. The world is reset at both ends, so runs with 16 and 64
// movers share no objects.
static void BM_PhysicsStep(benchmark::State& state) {
  World::Get().Reset();
  Time::fixedDeltaTime = 0.02f;
  int movers = int(state.range(0));
  GameObject* canvas = GameObject::Create("Canvas");
  // At this scale an 80-unit item measures 0.8 world units and the 90-unit pitch 0.9, so
  // neighbours start 0.1 apart.
  canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
  std::vector<GameObject*> moving;
  for (int i = 0; i < movers; ++i) {
    GameObject* g = GameObject::Create("Item", canvas);
    g->rectTransform()->SetSize({80, 80});
    // Eight items to a row: item 9 is column 1, row 1, at (-260, -210).
    g->rectTransform()->SetAnchoredPosition({float(i % 8) * 90 - 350, float(i / 8) * 90 - 300});
    g->AddComponent<BoxCollider2D>()->isTrigger = i % 2 == 0;
    moving.push_back(g);
  }
  GameObject* ground = GameObject::Create("Ground", nullptr, false);
  ground->AddComponent<BoxCollider2D>()->SetSize({10, 0.5f});
  ground->transform()->SetPosition({0, -5, 0});
  for (int i = 0; i < 8; ++i) {
    GameObject* g = GameObject::Create("Ball", nullptr, false);
    g->transform()->SetPosition({float(i) * 0.6f - 2, 2, 0});
    g->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    g->AddComponent<Rigidbody2D>();
  }
  int frame = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < moving.size(); ++i) {
      Vec2 p = moving[i]->rectTransform()->anchoredPosition();
      // The direction flips every 60 frames: 180 units down, then 180 back up, so items never
      // drift away during a long run.
      moving[i]->rectTransform()->SetAnchoredPosition({p.x, p.y + ((frame / 60) % 2 ? 3.f : -3.f)});
    }
    World::Get().Step(0.02f, 0.02);
    benchmark::DoNotOptimize(Physics2D::RaycastAll({-4, 0}, {1, 0}, 200));
    ++frame;
  }
  World::Get().Reset();
}
BENCHMARK(BM_PhysicsStep)->Arg(16)->Arg(64);

BENCHMARK_MAIN();
