#include "game/levels/catalogue/Level296.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/levels/common/Level296Hole.h"

using namespace zn;

ZN_REGISTER(Level296)

void Level296::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("holes", holes);
  v("_clickCount", _clickCount);
  v("_isReadyCompletion", _isReadyCompletion);
  v("_isDead", _isDead);
}

void Level296::Start() {
  LevelBasePage::Start();
  for (const Ref<Level296Hole>& h : holes)
    if (h) h->onClick.Add(Callback<Level296Hole*>([this](Level296Hole* hole) { OnHole(hole); }));
}

void Level296::OnHole(Level296Hole* hole) {
  if (!hole || hole->showCount() > 0 || _isDead || isLevelComplete) return;
  if (_clickCount >= kRabbits) {
    _isDead = true;
    hole->ShowObject(Level296Hole::GOType::snake);
    ShowError(hole->transform()->localPosition());
    After([this] { Refresh(); }, 1.0f);
  } else {
    hole->ShowObject(Level296Hole::GOType::rabbit);
  }
  ++_clickCount;
}

void Level296::Update() {
  // A lost level waits for its restart: turning the phone then changes nothing.
  if (isLevelComplete || _isDead) return;
  const DeviceOrientation o = Input::deviceOrientation();
  // The arrow keys stand in for turning the phone: while the up arrow is held the (upright) device
  // reading does not count as turned back.
  const bool upKey = Input::GetKey(KeyCode::UpArrow);
  const bool turned = o == DeviceOrientation::PortraitUpsideDown || upKey;
  const bool upright = (o == DeviceOrientation::Portrait && !upKey) || Input::GetKey(KeyCode::DownArrow);
  if (turned && !_isReadyCompletion) {
    std::vector<Level296Hole*> free;
    for (const Ref<Level296Hole>& h : holes)
      if (h && h->showCount() == 0 && !h->isGoOuting) free.push_back(h.get());
    // With every hole taken nothing falls out; turning over again once one is free works.
    if (free.empty()) return;
    _isReadyCompletion = true;
    free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))]->ShowObject(
        Level296Hole::GOType::esterEgg);
  } else if (upright && _isReadyCompletion) {
    Completion({});
  }
}

void Level296::Refresh() {
  LevelBasePage::Refresh();
  for (const Ref<Level296Hole>& h : holes)
    if (h) h->Clear();
  _clickCount = 0;
  _isReadyCompletion = false;
  _isDead = false;
}
