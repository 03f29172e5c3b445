/*
 * Records the finger's path as points, draws them as dots and finishes when a point lies within 30
 * units of where obj started. Dragging feeds AddPoint, which fills gaps and calls Finish on a hit;
 * Finish drops fire and completes the level when the fall ends. Ending the drag empties the path,
 * so a new stroke starts from nothing.
 */
#include "game/levels/catalogue/Level134.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level134)

void Level134::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("fire", fire);
  v("eventCallBack", eventCallBack);
  v("obj", obj);
  v("_fireVector3", _fireVector3);
  v("_finished", _finished);
  v("_firstPos", _firstPos);
  v("posList", posList);
  v("trail", trail);
}

namespace {
// Enough for a stroke across the screen and back; beyond it the line simply stops growing.
constexpr size_t kMaxDots = 400;
}  // namespace

void Level134::ShowDot(Vec3 local) {
  if (!trail || dots_.size() >= kMaxDots) return;
  GameObject* dot = GameObject::Create("Dot", trail->gameObject());
  dot->rectTransform()->sizeDelta = {18, 18};
  // The point is in the space of obj's parent while the dot sits under trail. Subtracting trail's
  // position converts it, provided trail has the same parent and is neither rotated nor scaled.
  dot->transform()->SetLocalPosition(local - trail->localPosition());
  auto* img = dot->AddComponent<Image>();
  img->SetSprite("shape:circle");
  img->SetColor(Color{0.36f, 0.70f, 0.90f, 1});
  img->raycastTarget = false;
  dots_.emplace_back(dot);
}

void Level134::ClearDots() {
  for (auto& d : dots_)
    if (d) GameObject::Destroy(d.get());
  dots_.clear();
}

void Level134::Start() {
  LevelBasePage::Start();
  if (fire) _fireVector3 = fire->localPosition();
  if (obj) _firstPos = obj->localPosition();
  for (auto& b : btns) {
    if (!b) continue;
    b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
    if (auto* d = b->GetComponent<DragMove>())
      d->onDragEnd += Callback<>([this, d] {
        d->Return2OriginPos();
        ShowErrorWithMousePosition(false);
      });
  }
  if (!eventCallBack) return;
  eventCallBack->transform()->SetAsLastSibling();
  eventCallBack->onDragDragingWithOutOffset += Callback<Vec3>([this](Vec3 world) {
    if (!obj) return;
    obj->SetPosition(world);
    AddPoint(obj->localPosition());
  });
  eventCallBack->onDragEnd += Callback<>([this] {
    posList.clear();
    if (!_finished) ClearDots();  // the hose that reached the tap stays
  });
}

void Level134::AddPoint(Vec3 p) {
  if (!posList.empty()) {
    Vec3 last = posList.back();
    float d = Vec3::Distance(last, p);
    // A 40-unit gap gives n = 3, so two points are added at one third and two thirds of the way; a
    // gap under 15 gives n = 1 and adds none.
    int n = int(std::floor(d / 15)) + 1;
    for (int i = 1; i < n; ++i) {
      posList.push_back(Vec3::Lerp(last, p, float(i) / float(n)));
      ShowDot(posList.back());
    }
  }
  // The finger's own point too: a slow stroke (steps under 15 units) still draws.
  posList.push_back(p);
  ShowDot(p);
  // Filled-in points are tested as well, so a fast stroke that jumps across the target still
  // counts.
  for (const Vec3& q : posList) {
    float dx = q.x - _firstPos.x, dy = q.y - _firstPos.y;
    if (std::sqrt(dx * dx + dy * dy) < 30) {
      Finish();
      return;
    }
  }
}

void Level134::Finish() {
  // Later points of the same stroke get here again because the path still holds the hit; the flag
  // keeps the fall from restarting.
  if (_finished || !fire) return;
  _finished = true;
  Tweens::LocalRotate(fire.get(), {0, 0, -180}, 1);
  Tweens::LocalMove(fire.get(), _fireVector3 + Vec3{10, -300, 0}, 1).OnComplete([this] { Completion({}); });
}

void Level134::Refresh() {
  LevelBasePage::Refresh();
  _finished = false;
  posList.clear();
  ClearDots();
  if (!fire) return;
  Tweens::Kill(fire.get());
  fire->SetLocalEulerAngles({0, 0, 0});
  fire->SetLocalPosition(_fireVector3);
}
