// One frame of a busy layout (150 objects, 30 labels, 20 emoji) drawn with the software renderer at
// 750 × 1334 (into a surface of our own, as screenshots are), and with an accelerated renderer where
// one exists. The animated variant resizes every
// picture every frame, so nothing can be drawn from the renderer's steady copies.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"

using namespace zn;

namespace {

// Rebuilds the world from nothing and returns the 30 labels. The pointers belong to the world and
// die with its next reset.
std::vector<Text*> BuildBusyLayout() {
  World::Get().Reset();
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  GameObject* bg = GameObject::Create("bg", root);
  bg->rectTransform()->SetStretch();
  bg->AddComponent<Image>()->SetSprite(std::string("shape:gradient-v:#FFF3D6:#FFE0EC"));
  const char* shapes[] = {"shape:circle", "shape:star", "shape:roundrect:24", "", "shape:ring", "shape:tick"};
  const char* emoji[] = {"emoji:🐔", "emoji:🍎", "emoji:⭐", "emoji:🎁", "emoji:🐰"};
  std::vector<Text*> labels;
  for (int i = 0; i < 150; ++i) {
    GameObject* g = GameObject::Create("o", root);
    // Ten columns by fifteen rows: object 37 is column 7, row 3, at (175, -345).
    g->rectTransform()->SetAnchoredPosition({float((i % 10) * 70 - 315), float((i / 10) * 85 - 600)});
    g->rectTransform()->sizeDelta = {64, 64};
    auto* img = g->AddComponent<Image>();
    img->SetSprite(std::string(i < 20 ? emoji[i % 5] : shapes[i % 6]));
    if (shapes[i % 6] == std::string("shape:roundrect:24")) img->type = ImageType::Sliced;
    // With i below 150, red runs from 80 to 229 and green from 200 down to 51, so neither byte
    // wraps.
    img->SetColor(Color::FromRGBA8(uint8_t(80 + i), uint8_t(200 - i), 180));
    if (i % 5 == 0) {
      GameObject* l = GameObject::Create("label", g);
      l->rectTransform()->sizeDelta = {160, 48};  // room for a whole line: a clipped line is not drawn
      auto* t = l->AddComponent<Text>();
      t->SetText(i % 10 == 0 ? "Level 12 🐔" : "点击过关");
      t->fontSize = 28;
      t->SetColor(Color::Black());
      t->alignment = TextAnchor::MiddleCenter;
      labels.push_back(t);
    }
  }
  return labels;
}

// Builds the layout, draws it once untimed, then times drawing alone. The renderer stays the
// caller's, but its textures are released here, so the caller can destroy it straight afterwards.
void DrawFrames(benchmark::State& state, SDL_Renderer* r, bool animated = false) {
  auto labels = BuildBusyLayout();
  std::vector<RectTransform*> pictures;
  // Only direct children of a root named "o" are collected; the background and the labels inside
  // the objects keep their size.
  World::Get().ForEachRoot([&](GameObject* root) {
    for (int i = 0; i < root->childCount(); ++i)
      if (root->GetChild(i)->name() == "o") pictures.push_back(root->GetChild(i)->rectTransform());
  });
  Renderer::Get().Draw(r);  // first frame rasterises and uploads
  int layoutsBefore = 0;
  // Counted after the warm-up draw, so the difference taken at the end leaves out the first layout
  // of each label.
  for (auto* t : labels) layoutsBefore += t->layoutCount();
  int frame = 0;
  for (auto _ : state) {
    if (animated) {
      // The size runs 61, 62 and on to 68, then 60, and repeats.
      float s = 60 + float(++frame % 9);  // within one raster step: no re-rasterising, only rescaling
      for (auto* p : pictures) p->sizeDelta = {s, s};
    }
    Renderer::Get().Draw(r);
    // SDL queues render commands; flushing inside the loop puts their execution into the measured
    // time.
    SDL_RenderFlush(r);
  }
  // Taken from the last frame drawn, not summed over the run; "graphics" below is the same.
  state.counters["copies"] = Renderer::Get().lastStats().scaledCopies;
  int layoutsAfter = 0;
  for (auto* t : labels) layoutsAfter += t->layoutCount();
  state.counters["labels"] = double(labels.size());
  state.counters["graphics"] = Renderer::Get().lastStats().graphics;
  // A total over all timed frames, so it does not shrink to a per-frame figure in long runs.
  state.counters["relayouts"] = layoutsAfter - layoutsBefore;
  Renderer::ReleaseTextures(r);
  World::Get().Reset();
}

// The renderer draws into the surface, so it is destroyed first and the surface freed after it.
void BM_SoftwareFrame(benchmark::State& state) {
  Camera::main()->SetScreen(750, 1334);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = Renderer::CreateSoftwareRenderer(s);
  DrawFrames(state, r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameAnimated(benchmark::State& state) {
  Camera::main()->SetScreen(750, 1334);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = Renderer::CreateSoftwareRenderer(s);
  DrawFrames(state, r, true);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(s);
}
BENCHMARK(BM_SoftwareFrameAnimated)->Unit(benchmark::kMillisecond);

// Reports itself as skipped where there is no video system or no accelerated renderer, so the
// other benchmarks still run.
void BM_AcceleratedFrame(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) { state.SkipWithError("no video"); return; }
  SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 750, 1334, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  // Also true when the window could not be made, since r is then null as well.
  if (!r) {
    state.SkipWithError("no accelerated renderer here");
  } else {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(r, &pw, &ph);
    // The camera follows the real output size in pixels, which need not equal the size asked for.
    Camera::main()->SetScreen(pw, ph);
    DrawFrames(state, r);
    SDL_DestroyRenderer(r);
  }
  if (w) SDL_DestroyWindow(w);
}
BENCHMARK(BM_AcceleratedFrame)->Unit(benchmark::kMillisecond);

// Times asking for the layout of labels whose text and size stay the same between calls.
void BM_UnchangedLabelLayout(benchmark::State& state) {
  auto labels = BuildBusyLayout();
  // The first layout is done outside the timing, so the loop sees only repeated requests.
  for (auto* t : labels) t->layout();
  for (auto _ : state)
    for (auto* t : labels) benchmark::DoNotOptimize(t->layout().height);
  World::Get().Reset();
}
BENCHMARK(BM_UnchangedLabelLayout)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
