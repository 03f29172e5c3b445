/*
 * Judges each drop: the piece named bao wins when far enough from meinv, and any other drop shows
 * an error and sends the piece back.
 */
#include "game/levels/catalogue/Level077.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level077)

void Level077::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("meinv", meinv);
}

// One axis is enough: an offset of (210, 0) is away, while (200, 300) is not.
bool Level077::FarFromHer(Vec3 o) { return std::fabs(o.x) > 200 || std::fabs(o.y) > 300; }

void Level077::Start() {
  LevelBasePage::Start();
  for (auto& r : list) {
    DragMove* d = r.get();
    if (d) d->onDragEnd = CallbackSlot<>::CallbackType([this, d] { Drop(d); });
  }
}

void Level077::Drop(DragMove* d) {
  if (isLevelComplete) return;
  if (meinv && d->gameObject()->name() == "bao" &&
      FarFromHer(d->transform()->localPosition() - meinv->localPosition())) {
    Completion({});
    return;
  }
  ShowError({});
  d->Return2OriginPos(0.5f);
}
