// One frame of the busiest Christmas mini-games while they run: the candy catch with its items
// falling and the runner scrolling its strip, each stepped (update, fixed steps, physics, tweens) and
// drawn with the software renderer at 750 × 1334. A whole frame must stay well under 16.7 ms.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/data/Localization.h"
#include "game/levels/christmas/Christ002.h"
#include "tests/game/play/FakeLevelServices.h"
#include "game/levels/christmas/Christ004.h"

using namespace zn;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A Christmas level under a screen-sized canvas, the marks and services of the frame stubbed out.
class ChristmasScene {
 public:
  // The level frame's marks, sounds and finish go nowhere.
  zn::test::FakeLevelServices services;
  explicit ChristmasScene(const char* name) {
    InstallEngine();
    World::Get().Reset();
    EventCenter::Clear();
    Resources::SetRoot(ZN_SOURCE_DIR "/resources");
    Resources::SetSpriteLoader([](const std::string& id) { return Sprite::Load(id); });
    Localization::Init(ReadFile(ZN_SOURCE_DIR "/resources/Config/TextConfig.csv"), "en");
    Global::christmas = true;
    Random::Seed(6);
    Camera::main()->SetScreen(750, 1334);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->rectTransform()->sizeDelta = Camera::main()->layoutSize();
    canvas->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
    std::vector<ResourceError> problems;
    root = Instantiate(Resources::LoadTemplate(std::string("ActivityLevels/Christ/") + name, problems), canvas);
    Steps(70);
  }
  ~ChristmasScene() {
    World::Get().Reset();
    EventCenter::Clear();
    Localization::Clear();
    Global::christmas = false;
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.f / 60, 1.f / 60);
  }
  GameObject* root = nullptr;
};

void DrawnFrames(benchmark::State& state, ChristmasScene& scene, const std::function<void()>& keepGoing) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  Renderer::Get().Draw(r);
  for (auto _ : state) {
    keepGoing();
    scene.Steps(1);
    Renderer::Get().Draw(r);
    SDL_RenderFlush(r);
  }
  state.counters["graphics"] = Renderer::Get().lastStats().graphics;
  Renderer::ReleaseTextures(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}

void BM_CandyCatchFrameDrawn(benchmark::State& state) {
  ChristmasScene scene("Christ004");
  auto* level = scene.root->GetComponent<Christ004>();
  // Nothing is ever caught: the catcher stays clear of the drops, so items keep falling.
  level->mTap->GetComponent<Collider2D>()->SetEnabled(false);
  level->ClickStart();
  ChristmasScene::Steps(420);  // seven items in the air
  DrawnFrames(state, scene, [] {});
  state.counters["items"] = double(level->items.size());
}
BENCHMARK(BM_CandyCatchFrameDrawn)->Unit(benchmark::kMillisecond);

void BM_RunnerFrameDrawn(benchmark::State& state) {
  ChristmasScene scene("Christ002");
  auto* level = scene.root->GetComponent<Christ002>();
  level->ClickStartBtn();
  // The run starts over whenever it ends, so every frame scrolls.
  DrawnFrames(state, scene, [level] {
    if (!level->isGameIng) {
      level->Refresh();
      level->ClickStartBtn();
    }
  });
}
BENCHMARK(BM_RunnerFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
