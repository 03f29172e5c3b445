// One frame of the loop with 300 objects, 100 running tweens (some finishing and replaced every
// half second) and 30 running routines: CPU time per frame and heap allocations per frame.
// Replacing the global allocator confuses two of GCC's flow warnings (malloc/free pairs seen through
// inlined operator new/delete); they are false alarms here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Wrestrict"
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace {
long long gAllocs = 0;
bool gCounting = false;
}  // namespace

void* operator new(std::size_t n) {
  if (gCounting) ++gAllocs;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace zn;

class Ticker : public Component {
  ZN_COMPONENT(Ticker, Component)
 public:
  int ticks = 0;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override { StartRoutine(Run(), "tick"); }
  void Update() override { ++ticks; }
  Routine Run() {
    for (;;) {
      co_await NextFrame();
      transform()->SetLocalPosition(transform()->localPosition() + Vec3{0.01f, 0, 0});
      co_await WaitSeconds(0.05f);
    }
  }
};
ZN_REGISTER(Ticker)

// A finite tween that starts its successor when it completes (pool churn on every completion).
struct Bounce {
  Transform* t;
  float to;
  void operator()() const { Tweens::LocalMoveX(t, -to, 0.5f).OnComplete(Bounce{t, -to}); }
};

void Populate() {
  World::Get().Reset();
  GameObject* root = GameObject::Create("Root");
  for (int i = 0; i < 300; ++i) {
    GameObject* g = GameObject::Create("o" + std::to_string(i), root, i % 2 == 0);
    Transform* t = g->transform();
    if (i < 40) Tweens::LocalMove(t, {float(i), 50, 0}, 1 + i * 0.01f).SetLoops(-1, LoopType::Yoyo);
    else if (i < 60) Tweens::Scale(t, 1.2f, 0.75f).SetLoops(-1, LoopType::Yoyo);
    else if (i < 75) Tweens::LocalRotate(t, {0, 0, 180}, 0.5f).SetLoops(-1, LoopType::Restart).SetEase(Ease::Linear);
    else if (i < 85) Tweens::ShakeScale(t, 0.5f, Vec3{0.3f, 0.3f, 0}, 10, 90).SetLoops(-1, LoopType::Yoyo);
    else if (i < 100) Bounce{t, 100}();
    else if (i < 130) g->AddComponent<Ticker>();
  }
}

void BM_TweenFrame(benchmark::State& state) {
  // The counter sees real allocations: one vector is one allocation.
  gCounting = true;
  benchmark::DoNotOptimize(std::vector<int>(16).data());
  gCounting = false;
  state.counters["probe_allocs"] = double(gAllocs);
  Populate();
  for (int i = 0; i < 600; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);  // reach the steady state
  long long frames = 0;
  gAllocs = 0;
  for (auto _ : state) {
    gCounting = true;
    World::Get().Step(1.0f / 60, 1.0 / 60);
    gCounting = false;
    ++frames;
  }
  state.counters["tweens"] = double(Tweens::ActiveCount());
  state.counters["routines"] = double(Routines::Count());
  state.counters["allocs_per_frame"] = double(gAllocs) / double(frames ? frames : 1);
  state.counters["allocs_total"] = double(gAllocs);
  World::Get().Reset();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
