/*
 * Judges a drop by how near wuya stands to the listed spots. Dropping wuya or kongbai completes
 * the level when AtTarget holds; a miss with wuya, or a drop of shuilongtou, shows the error and
 * sends that object back over half a second.
 */
#include "game/levels/catalogue/Level245.h"

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level245)

void Level245::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("kongbai", kongbai);
  v("shuilongtou", shuilongtou);
  v("wuya", wuya);
  v("posLists", posLists);
}

bool Level245::AtTarget() const {
  if (!wuya) return false;
  Vec3 crow = wuya->transform()->localPosition();
  for (auto& t : posLists) {
    if (!t) continue;
    Vec3 spot = t->localPosition();
    // Adding the parent's offset makes the spot follow a moved parent: a spot at x 50 under a
    // parent at x 300 counts as 350.
    if (t->parent()) spot = spot + t->parent()->localPosition();
    // The bound is strict, so a distance of exactly 200 is a miss.
    if (Vec3::Distance(crow, spot) < kTargetDistance) return true;
  }
  return false;
}

void Level245::Start() {
  LevelBasePage::Start();
  if (wuya)
    wuya->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (isLevelComplete) return;
      if (AtTarget()) {
        Completion({});
      } else {
        ShowError({});
        wuya->Return2OriginPos(0.5f);
      }
    });
  if (shuilongtou)
    shuilongtou->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (isLevelComplete) return;
      ShowError({});
      shuilongtou->Return2OriginPos(0.5f);
    });
  if (kongbai)
    kongbai->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (!isLevelComplete && AtTarget()) Completion({});
    });
}

void Level245::Refresh() {
  LevelBasePage::Refresh();
  for (DragMove* d : {kongbai.get(), shuilongtou.get(), wuya.get()})
    if (d) d->Return2OriginPos();
}
