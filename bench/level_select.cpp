// The level select with 350 levels, scrolled top to bottom and back at a fast fling (36 layout units a
// frame): one frame of the list's recycling and tile updates, then the same with the frame drawn by
// the software renderer at 750 × 1334. A smooth list keeps a whole frame well under 16.7 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/play/LevelSelectController.h"

namespace fs = std::filesystem;
using namespace zn;

namespace {

constexpr int kLevels = 350;
constexpr float kStep = 36;

// The game's resources, with a question list of 350 levels in place of the shipped one.
class SelectScene {
 public:
  SelectScene() {
    root_ = fs::temp_directory_path() / ("zn-bench-select-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    const fs::path src = fs::path(ZN_SOURCE_DIR) / "resources";
    fs::copy(src, root_, fs::copy_options::recursive);
    std::string records = "[";
    for (int i = 1; i <= kLevels; ++i) {
      char name[8];
      std::snprintf(name, sizeof name, "%03d", i);
      records += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":")" + name + R"("})";
    }
    std::ofstream(root_ / "Config/en/QuestionConfig.json") << records << "]";

    InstallEngine();
    World::Get().Reset();
    EventCenter::Clear();
    Resources::SetRoot(root_.string());
    Prefs::SetDataDir((root_ / "data").string());
    Prefs::DeleteAll();
    Prefs::SetInt(ConfigManager::LanguageKey, int(LanguageType::en));
    ConfigManager::Reset();
    ConfigManager::Init();
    UserModel::ResetInstance();
    Global::Init();
    UserModel::Get()->levelMaxId = 120;
    Camera::main()->SetScreen(750, 1334);
    auto* manager = GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
    select_ = manager->GetController<LevelSelectController>();
    select_->gameObject()->SetActive(true);
    for (int i = 0; i < 40; ++i) Step();
    list_ = select_->mListView.get();
    content_ = list_->GetComponent<ScrollRect>()->content.get();
    list_->Reset();
    Step();
  }
  ~SelectScene() {
    World::Get().Reset();
    EventCenter::Clear();
    ConfigManager::Reset();
    Localization::Clear();
    UserModel::ResetInstance();
    Prefs::DeleteAll();
    fs::remove_all(root_);
  }
  static void Step() { World::Get().Step(1.f / 60, 1.f / 60); }

  // One frame of a fling: the list moves on and turns at either end.
  void ScrollFrame() {
    float limit = content_->sizeDelta.y - list_->rectTransform()->rect().height;
    Vec2 p = content_->anchoredPosition();
    p.y += dir_ * kStep;
    if (p.y >= limit) p.y = limit, dir_ = -1;
    if (p.y <= 0) p.y = 0, dir_ = 1;
    content_->SetAnchoredPosition(p);
    Step();
  }
  ListView* list() const { return list_; }
  int rows() const { return list_->rowCount(); }

 private:
  fs::path root_;
  LevelSelectController* select_ = nullptr;
  ListView* list_ = nullptr;
  RectTransform* content_ = nullptr;
  float dir_ = 1;
};

void Report(benchmark::State& state, SelectScene& scene) {
  state.counters["rows"] = scene.rows();
  state.counters["shown"] = scene.list()->shownCount();
  state.counters["made"] = scene.list()->createdCount();
}

void BM_ScrollFrame(benchmark::State& state) {
  SelectScene scene;
  for (auto _ : state) scene.ScrollFrame();
  Report(state, scene);
}
BENCHMARK(BM_ScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollFrameDrawn(benchmark::State& state) {
  SelectScene scene;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  Renderer::Get().Draw(r);  // first frame rasterises the pictures and labels
  for (auto _ : state) {
    scene.ScrollFrame();
    Renderer::Get().Draw(r);
    SDL_RenderFlush(r);
  }
  Report(state, scene);
  state.counters["graphics"] = Renderer::Get().lastStats().graphics;
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
BENCHMARK(BM_ScrollFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
