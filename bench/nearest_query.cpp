// The nearest-collider query levels run every frame: its time, and heap allocations per query with a
// kept buffer (GetNearestNonAlloc) against a fresh one (GetNearest).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/framework/ext/MathExtension.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both halves are replaced here, so the pairing GCC warns about is ours and matches.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace zn;

void Scene(int count) {
  World::Get().Reset();
  for (int i = 0; i < count; ++i) {
    GameObject* g = GameObject::Create("Item");
    g->transform()->SetPosition({float(i % 8) - 3.5f, float(i / 8) - 3.5f, 0});
    g->AddComponent<BoxCollider2D>()->SetSize({0.8f, 0.8f});
  }
}

void BM_GetNearest(benchmark::State& state) {
  Scene(int(state.range(0)));
  long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(Vector2Extension::GetNearest({0.3f, 0.2f}, 2.5f));
  state.counters["allocs/query"] =
      benchmark::Counter(double(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
  World::Get().Reset();
}
BENCHMARK(BM_GetNearest)->Arg(16)->Arg(64);

void BM_GetNearestNonAlloc(benchmark::State& state) {
  Scene(int(state.range(0)));
  std::vector<Collider2D*> buffer;
  Vector2Extension::GetNearestNonAlloc({0.3f, 0.2f}, 2.5f, buffer);  // the buffers grow once
  long long before = gAllocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(Vector2Extension::GetNearestNonAlloc({0.3f, 0.2f}, 2.5f, buffer));
  state.counters["allocs/query"] =
      benchmark::Counter(double(gAllocations.load() - before), benchmark::Counter::kAvgIterations);
  World::Get().Reset();
}
BENCHMARK(BM_GetNearestNonAlloc)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
