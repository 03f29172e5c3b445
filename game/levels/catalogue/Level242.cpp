/*
 * Each move of the dart tests it against the balloons not yet burst. A hit changes the picture,
 * shrinks the balloon and records its index in _breakIndex; the level completes when that set is
 * as large as the list.
 */
#include "game/levels/catalogue/Level242.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level242)

void Level242::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("drat", drat);
  v("balloons", balloons);
  v("balloonNormal", balloonNormal);
  v("balloonBreak", balloonBreak);
  v("breakDis", breakDis);
}

void Level242::Start() {
  LevelBasePage::Start();
  if (drat) drat->onDragMoved += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { OnDartMoved(); });
}

void Level242::OnDartMoved() {
  if (isLevelComplete) return;
  Vec3 dart = drat->transform()->localPosition();
  for (int i = 0; i < int(balloons.size()); ++i) {
    Image* b = balloons[i].get();
    // A burst balloon stays in the list, so its index is what stops a second hit.
    if (!b || _breakIndex.count(i)) continue;
    // A distance equal to breakDis still bursts, and one move can burst several balloons.
    if (Vec3::Distance(dart, b->transform()->localPosition()) > breakDis) continue;
    b->SetSprite(balloonBreak);
    b->SetNativeSize();
    Tweens::Scale(b->transform(), 0.f, 0.3f).SetDelay(0.1f);
    _breakIndex.insert(i);
  }
  // Without the empty check, 0 == 0 would win on the first move.
  if (!balloons.empty() && _breakIndex.size() == balloons.size()) Completion({});
}

void Level242::Refresh() {
  LevelBasePage::Refresh();
  if (drat) drat->Return2OriginPos();
  for (auto& r : balloons) {
    if (!r) continue;
    // A shrink still waiting or running would otherwise make the restored balloon vanish.
    Tweens::Kill(r->transform());
    r->SetSprite(balloonNormal);
    r->SetNativeSize();
    // The burst ones come back whole, not as invisible targets.
    r->transform()->SetLocalScale({1, 1, 1});
  }
  _breakIndex.clear();
}
