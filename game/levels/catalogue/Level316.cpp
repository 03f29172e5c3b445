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
  // Rabbits go back into their holes to come out again, not to be made anew every second.
  for (auto& h : holes)
    if (h) h->reuseThings = true;
  _catch = Callback<>([this] { Completion({}); });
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
  // The rabbit out goes back in when its time is up (a catchable one stays once the level is won).
  if (_outRabbit && Time::time >= _backAt && !(_outCatchable && isLevelComplete)) {
    if (Level296Hole* h = _outHole.get(); h && _outRabbit.get()) h->HideObject(_outRabbit.get(), 0.1f);
    _outRabbit = nullptr;
    _outHole = nullptr;
  }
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
  _outCatchable = _coveredHoles.size() == stones.size();
  _outHole = hole;
  _outRabbit = nullptr;
  hole->ShowObject(Level296Hole::GOType::rabbit, 0.1f, [this](GameObject* rabbit) { Out(rabbit); });
}

void Level316::Out(GameObject* rabbit) {
  // The same rabbit comes out again later, caught or not: only a catchable one answers a tap.
  if (Button* b = rabbit->GetComponent<Button>()) {
    b->onClick.RemoveListener(_catch);
    if (_outCatchable) b->onClick.AddListener(_catch);
  }
  _outRabbit = rabbit;
  _backAt = Time::time + (_outCatchable ? _showGap - 0.1f : 0.2f);
}

void Level316::Refresh() {
  LevelBasePage::Refresh();
  if (ground) ground->Return2OriginPos();
  for (auto& s : stones)
    if (s) s->Return2OriginPos();
  for (auto& h : holes)
    if (h) h->Clear();
  _coveredHoles.clear();
  _outRabbit = nullptr;
  _outHole = nullptr;
  _lastShowTime = Time::time;
}
