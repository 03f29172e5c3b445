// The layout check over the game's own templates: every template in six languages and three screen
// shapes, as `--check-resources` runs it in every CI run. Figures per template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesInternal.h"
#include "tools/checker/LayoutCheck.h"

using namespace zn;

namespace {

std::vector<std::string> GameTemplates(const std::string& root) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::string text;
    if (!detail::ReadFile(e.path().string(), text) || !detail::LooksLikeTemplate(text)) continue;
    std::string rel = std::filesystem::relative(e.path(), root).generic_string();
    out.push_back(rel.substr(0, rel.size() - 5));
  }
  return out;
}

void BM_LayoutCheckEveryTemplate(benchmark::State& state) {
  InstallEngine();
  const std::string root = std::string(ZN_SOURCE_DIR) + "/resources";
  Resources::SetRoot(root);
  std::vector<std::string> templates = GameTemplates(root);
  for (auto& t : templates) Resources::LoadTemplate(t);  // loading is measured elsewhere
  for (auto _ : state) {
    std::vector<ResourceError> problems;
    CheckTemplateLayouts(root, templates, problems);
    benchmark::DoNotOptimize(problems.size());
  }
  state.counters["templates"] = double(templates.size());
  state.counters["per_template"] =
      benchmark::Counter(double(templates.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayoutCheckEveryTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
