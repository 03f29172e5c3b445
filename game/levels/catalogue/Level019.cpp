/*
 * Asks for two of the draggable objects, entries 2 and 3, to be brought together. Awake records
 * the places and hooks each drag end to Test, and Refresh deals the places out again in random
 * order. A plain tap on an object is wrong.
 */
#include "game/levels/catalogue/Level019.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/CollectionExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/HomePositions.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(Level019)

void Level019::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMovesObjects", dragMovesObjects);
  v("_locs", _locs);
}

void Level019::Awake() {
  LevelBasePage::Awake();
  _locs = CaptureHomes(dragMovesObjects);
  for (auto& d : dragMovesObjects) {
    if (!d) continue;
    d->onClick = WrongTapAtPointer(*this);
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
  }
  Refresh();
}

void Level019::Test() {
  if (dragMovesObjects.size() < 4 || !dragMovesObjects[2] || !dragMovesObjects[3] || isLevelComplete) return;
  Transform* a = dragMovesObjects[2]->transform();
  Transform* b = dragMovesObjects[3]->transform();
  // Either of the two may be the one dragged, since only their distance counts.
  if (Vec2::Distance(a->localPosition().xy(), b->localPosition().xy()) >= 200) return;
  Vec3 p = a->localPosition();
  // Entry 3 snaps to a fixed offset from entry 2: with entry 2 at (100, 50) it ends at (92, 76).
  Tweens::LocalMove(b, {p.x - 8, p.y + 26, p.z}, 0.5f).OnComplete([this] { Completion({}); });
}

void Level019::Refresh() {
  LevelBasePage::Refresh();
  _locs = ListExtend::RandomList(_locs);
  RestoreHomes(dragMovesObjects, _locs);
}
