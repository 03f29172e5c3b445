/*
 * Completes the level when a drop leaves exactly three pieces near each of two places. Which
 * pieces make up a group does not matter.
 */
#include "game/levels/catalogue/Level276.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level276)

void Level276::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shupians", shupians);
  v("left", left);
  v("right", right);
}

void Level276::Start() {
  LevelBasePage::Start();
  for (const Ref<DragMove>& d : shupians)
    if (d) d->onDragEnd += Callback<>([this] { OnDropped(); });
}

// Distances are compared in local coordinates, so pieces and places must share a parent space. A
// missing place counts 0 and cannot win.
int Level276::CountNear(const Transform* place) const {
  if (!place) return 0;
  int n = 0;
  for (const Ref<DragMove>& d : shupians)
    if (d && Vec3::Distance(d->transform()->localPosition(), place->localPosition()) < kNear) ++n;
  return n;
}

void Level276::OnDropped() {
  // The counts must be equal to kGroup, so a fourth piece nearby blocks the win.
  if (CountNear(left.get()) == kGroup && CountNear(right.get()) == kGroup) Completion({});
}

void Level276::Refresh() {
  LevelBasePage::Refresh();
  for (const Ref<DragMove>& d : shupians)
    if (d) d->Return2OriginPos();
}
