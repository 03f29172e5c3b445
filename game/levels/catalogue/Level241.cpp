/*
 * Releasing men close enough to qiu completes the level; Refresh sends both draggable pieces home.
 */
#include "game/levels/catalogue/Level241.h"

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level241)

void Level241::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("men", men);
  v("ren", ren);
  v("qiu", qiu);
}

void Level241::Start() {
  LevelBasePage::Start();
  if (!men) return;
  men->onDragEnd = CallbackSlot<>::CallbackType([this] {
    if (!qiu || isLevelComplete) return;
    // Exactly 100 apart is still too far. Both positions are local, so they need a common parent.
    if (Vec3::Distance(men->transform()->localPosition(), qiu->localPosition()) < kWinDistance) Completion({});
  });
}

void Level241::Refresh() {
  LevelBasePage::Refresh();
  if (men) men->Return2OriginPos();
  if (ren) ren->Return2OriginPos();
}
