// Interface event dispatch: 10 fingers held and moving over 300 interface elements (30 panels of 10
// buttons, every tenth element draggable). One iteration = one frame of input + dispatch.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace zn;

// A graphic that adds nothing to its base, so the figures hold no drawing code of the bench's own.
// Each item gets one beside its Button or BenchDrag.
class BenchGraphic : public Graphic {
  ZN_COMPONENT(BenchGraphic, Graphic)
};
ZN_REGISTER(BenchGraphic)

class BenchDrag : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ZN_COMPONENT(BenchDrag, Component)
 public:
  uint8_t UpdateMask() const override { return 0; }
  void OnBeginDrag(PointerEventData&) override { ++events; }
  // Counts only moves with a horizontal part, so the handler reads the event's data and not just
  // the call.
  void OnDrag(PointerEventData& e) override { events += e.delta.x != 0 ? 1 : 0; }
  void OnEndDrag(PointerEventData&) override { ++events; }
  int events = 0;
};
ZN_REGISTER(BenchDrag)

void BuildScene() {
  // The library may call a benchmark function several times to settle on an iteration count;
  // without this, canvases would pile up from call to call.
  World::Get().Reset();
  Camera::main()->SetScreen(750, 1334);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->sizeDelta = {750, 1334};
  canvas->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
  int n = 0;
  for (int p = 0; p < 30; ++p) {
    GameObject* panel = GameObject::Create("Panel", canvas);
    panel->rectTransform()->sizeDelta = {750, 40};
    // Rows are 42 apart and 40 high, from y = 600 down to 600 - 29 * 42 = -618, so no two panels
    // overlap.
    panel->rectTransform()->SetAnchoredPosition({0, 600.0f - p * 42});
    for (int i = 0; i < 10; ++i, ++n) {
      GameObject* b = GameObject::Create("Item", panel);
      b->rectTransform()->sizeDelta = {70, 40};
      b->rectTransform()->SetAnchoredPosition({-337.5f + 75 * i, 0});
      b->AddComponent<BenchGraphic>();
      // n runs on across panels of ten, so the draggable item is the first of each row: 30
      // draggables in the left column, 270 buttons.
      if (n % 10 == 0) b->AddComponent<BenchDrag>();
      else b->AddComponent<Button>();
    }
  }
  World::Get().Step(1.0f / 60, 1.0 / 60);  // wake everything
}

void BM_DispatchTenPointers(benchmark::State& state) {
  BuildScene();
  EventSystem& es = EventSystem::Get();
  Camera* cam = Camera::main();
  // Finger f presses column f of row 2f (84 is two rows), so each holds a different item. Only
  // finger 0 is on a draggable; the other nine hold buttons.
  for (int f = 0; f < 10; ++f) Input::InjectPointerDown(f, cam->LayoutToScreen({-337.5f + 75 * f, 600.0f - f * 84}));
  Input::BeginFrame();
  es.Process();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Runs from -40 to 38 in steps of 2, then jumps back. Items reach 35 to each side, so the ends
    // of the sweep leave the pressed item.
    float dx = float((frame % 40) - 20) * 2;  // back and forth, past the drag threshold
    for (int f = 0; f < 10; ++f)
      Input::InjectPointerMove(f, cam->LayoutToScreen({-337.5f + 75 * f + dx, 600.0f - f * 84 + dx * 0.5f}));
    Input::BeginFrame();
    es.Process();
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_DispatchTenPointers)->Unit(benchmark::kMicrosecond);

void BM_TapAcrossTheScene(benchmark::State& state) {
  BuildScene();
  EventSystem& es = EventSystem::Get();
  Camera* cam = Camera::main();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // 10 fingers: down on even frames, up on odd ones.
    for (int f = 0; f < 10; ++f) {
      // frame / 2 is the same for an even frame and the odd one after it, so a finger lifts where
      // it went down: frames 2 and 3 both put finger 0 on row 1. Each pair moves one row down,
      // wrapping after row 29.
      Vec2 at = cam->LayoutToScreen({-337.5f + 75 * f, 600.0f - ((f + frame / 2) % 30) * 42});
      if (frame % 2) Input::InjectPointerUp(f, at);
      else Input::InjectPointerDown(f, at);
    }
    Input::BeginFrame();
    es.Process();
  }
}
BENCHMARK(BM_TapAcrossTheScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
