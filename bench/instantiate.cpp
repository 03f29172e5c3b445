// Instantiating a level-sized template (150 objects) and cloning a live tree of the same size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

using namespace zn;

namespace {

// Stands in for a typical level component, with a field of each of several kinds: number, text,
// colour, object reference, list and event. Parsing, instantiating and cloning thus meet them all.
class BenchCell : public Component {
  ZN_COMPONENT(BenchCell, Component)
 public:
  int index = 0;
  float weight = 1;
  std::string label;
  Color tint;
  Ref<GameObject> neighbour;
  std::vector<int> marks;
  PersistentEvent<> onTap;
  // Registers Tap under the name that the onTap entries in LevelJson use as their method.
  static void Methods(MethodRegistrar<BenchCell>& r) { r.Add("Tap", &BenchCell::Tap); }
  void Tap() { ++taps; }
  int taps = 0;
  // These names must match the keys LevelJson writes. taps is not listed, as it is run-time state
  // and not template data.
  void Fields(FieldVisitor& v) override {
    v("index", index);
    v("weight", weight);
    v("label", label);
    v("tint", tint);
    v("neighbour", neighbour);
    v("marks", marks);
    v("onTap", onTap);
  }
};
ZN_REGISTER(BenchCell)

class BenchLevel : public Component {
  // Refers to all 135 cells by path, and to one more object as the answer, so a single component
  // carries a long list of references into the tree.
  ZN_COMPONENT(BenchLevel, Component)
 public:
  std::vector<Ref<BenchCell>> cells;
  Ref<GameObject> answer;
  void Fields(FieldVisitor& v) override {
    v("cells", cells);
    v("answer", answer);
  }
};
ZN_REGISTER(BenchLevel)

// 1 root + 15 rows of (1 row + 9 cells) = 151 objects, every cell with a component wired to its neighbour.
std::string LevelJson() {
  // rows gathers the nested objects while cells gathers the flat list of their paths, because the
  // root's component is written before its children.
  std::string rows, cells;
  for (int r = 0; r < 15; ++r) {
    std::string kids;
    for (int c = 0; c < 9; ++c) {
      std::string path = "Row" + std::to_string(r) + "/C" + std::to_string(c);
      // Wraps within the row: C8 points back to C0. Paths start below the level's root, even when
      // written inside a cell.
      std::string next = "Row" + std::to_string(r) + "/C" + std::to_string((c + 1) % 9);
      if (!kids.empty()) kids += ",";
      kids += R"({"name":"C)" + std::to_string(c) + R"(","rect":{"pos":[)" + std::to_string(c * 60 - 240) +
              R"(,0],"size":[56,56]},"components":[{"type":"BenchCell","index":)" + std::to_string(c) +
              R"(,"weight":0.5,"label":"cell","tint":"#80FF40FF","neighbour":")" + next +
              R"(","marks":[1,2,3],"onTap":[{"target":")" + next + R"(","method":"Tap"}]}]})";
      if (!cells.empty()) cells += ",";
      cells += "\"" + path + "\"";
    }
    if (!rows.empty()) rows += ",";
    rows += R"({"name":"Row)" + std::to_string(r) + R"(","rect":{"pos":[0,)" + std::to_string(r * 60 - 420) +
            R"(],"size":[560,60]},"children":[)" + kids + "]}";
  }
  return R"({"name":"Level","rect":{"anchor":"stretch"},"components":[{"type":"BenchLevel","answer":"Row7/C4","cells":[)" +
         cells + "]}],\"children\":[" + rows + "]}";
}

// Parsed on the first call and then shared. Both callers fetch it before their timed loop, so
// parsing stays out of their figures.
std::shared_ptr<Template> Level() {
  static std::shared_ptr<Template> t = [] {
    std::vector<ResourceError> errors;
    auto tt = Resources::ParseTemplate(LevelJson(), "Bench/Level", errors);
    if (!tt) std::abort();
    return tt;
  }();
  return t;
}

void BM_InstantiateTemplate150(benchmark::State& state) {
  World::Get().Reset();
  auto t = Level();
  GameObject* parent = GameObject::Create("Content");
  for (auto _ : state) {
    GameObject* g = Instantiate(t, parent);
    benchmark::DoNotOptimize(g);
    state.PauseTiming();
    // Removed while the clock is stopped, so each pass starts with an empty parent and only the
    // building is timed.
    g->DestroyImmediate();
    World::Get().Step(1.0f / 60, 1.0 / 60);  // a frame drains the start queue, as in the game
    state.ResumeTiming();
  }
  // Written by hand as 1 + 15 * (1 + 9); change it together with the loops in LevelJson.
  state.counters["objects"] = 151;
  World::Get().Reset();
}
BENCHMARK(BM_InstantiateTemplate150)->Unit(benchmark::kMicrosecond);

void BM_CloneLive150(benchmark::State& state) {
  World::Get().Reset();
  GameObject* parent = GameObject::Create("Content");
  // The source of every copy. It stays under the same parent for the whole run, and only the
  // copies are destroyed.
  GameObject* live = Instantiate(Level(), parent);
  for (auto _ : state) {
    GameObject* g = Instantiate(live, parent, true);
    benchmark::DoNotOptimize(g);
    state.PauseTiming();
    g->DestroyImmediate();
    World::Get().Step(1.0f / 60, 1.0 / 60);  // a frame drains the start queue, as in the game
    state.ResumeTiming();
  }
  World::Get().Reset();
}
BENCHMARK(BM_CloneLive150)->Unit(benchmark::kMicrosecond);

// The text is built once outside the loop. The error list and the handle to the result live inside
// it, so their release is part of the measured time.
void BM_ParseTemplate150(benchmark::State& state) {
  std::string json = LevelJson();
  for (auto _ : state) {
    std::vector<ResourceError> errors;
    auto t = Resources::ParseTemplate(json, "Bench/Level", errors);
    benchmark::DoNotOptimize(t);
  }
}
BENCHMARK(BM_ParseTemplate150)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
