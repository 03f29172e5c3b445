#include "game/levels/catalogue/Level316.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/Level296Hole.h"

using namespace zn;

ZN_REGISTER(Level316)

void Level316::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("ground", ground);
  v("stones", stones);
  v("holes", holes);
  v("_lastShowTime", _lastShowTime);
  v("_showGap", _showGap);
}

void Level316::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  for (auto& s : stones)
    if (s) s->onEndDrag = Slot([this](PointerEventData&) { UpdateCovered(); });
}

bool Level316::Covers(Vec3 s, Vec3 h) {
  float dx = s.x - h.x, dy = s.y - h.y;
  return -35 <= dx && dx <= 35 && -23 <= dy && dy <= 70;
}

void Level316::UpdateCovered() {
  _coveredHoles.clear();
  for (auto& h : holes) {
    if (!h) continue;
    for (auto& s : stones)
      if (s && Covers(s->transform()->localPosition(), h->transform()->localPosition())) {
        _coveredHoles.insert(h.get());
        break;
      }
  }
}

void Level316::Update() {
  if (isLevelComplete || Time::time - _lastShowTime < _showGap) return;
  _lastShowTime = Time::time;
  std::vector<Level296Hole*>& free = _free;
  free.clear();
  // A hole still showing (or taking back) its rabbit is not free: a second rabbit there would keep
  // the first from ever going back in.
  for (auto& h : holes)
    if (h && !_coveredHoles.count(h.get()) && !h->isGoOuting && h->showCount() == 0) free.push_back(h.get());
  if (!free.empty()) ComeOut(free[size_t(Random::Range(0, int(free.size())))]);
}

void Level316::ComeOut(Level296Hole* hole) {
  // Two stones on one hole leave another open: the count must match the stones, not just be high.
  bool catchable = _coveredHoles.size() == stones.size();
  Ref<Level296Hole> ref(hole);
  hole->ShowObject(Level296Hole::GOType::rabbit, 0.1f, [this, ref, catchable](GameObject* rabbit) {
    Ref<GameObject> r(rabbit);
    auto goBack = [ref, r] {
      if (ref.get() && r.get()) ref->HideObject(r.get(), 0.1f);
    };
    if (!catchable) {
      After(goBack, 0.2f);
      return;
    }
    if (Button* b = rabbit->GetComponent<Button>())
      b->onClick.AddListener(Callback<>([this] { Completion({}); }));
    After([this, goBack] {
      if (!isLevelComplete) goBack();
    }, _showGap - 0.1f);
  });
}

void Level316::Refresh() {
  LevelBasePage::Refresh();
  if (ground) ground->Return2OriginPos();
  for (auto& s : stones)
    if (s) s->Return2OriginPos();
  for (auto& h : holes)
    if (h) h->Clear();
  _coveredHoles.clear();
  _lastShowTime = Time::time;
}
