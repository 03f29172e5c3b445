#include "game/levels/catalogue/Level134.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
  eventCallBack->onDragEnd += Callback<>([this] { posList.clear(); });
}

void Level134::AddPoint(Vec3 p) {
  if (posList.empty()) {
    posList.push_back(p);
  } else {
    Vec3 last = posList.back();
    float d = Vec3::Distance(last, p);
    int n = int(std::floor(d / 15)) + 1;
    for (int i = 1; i < n; ++i) posList.push_back(Vec3::Lerp(last, p, float(i) / float(n)));
    // The finger's own point too: a slow stroke (steps under 15 units) still draws.
    posList.push_back(p);
  }
  for (const Vec3& q : posList) {
    float dx = q.x - _firstPos.x, dy = q.y - _firstPos.y;
    if (std::sqrt(dx * dx + dy * dy) < 30) {
      Finish();
      return;
    }
  }
}

void Level134::Finish() {
  if (_finished || !fire) return;
  _finished = true;
  Tweens::LocalRotate(fire.get(), {0, 0, -180}, 1);
  Tweens::LocalMove(fire.get(), _fireVector3 + Vec3{10, -300, 0}, 1).OnComplete([this] { Completion({}); });
}

void Level134::Refresh() {
  LevelBasePage::Refresh();
  _finished = false;
  if (!fire) return;
  Tweens::Kill(fire.get());
  fire->SetLocalEulerAngles({0, 0, 0});
  fire->SetLocalPosition(_fireVector3);
}
