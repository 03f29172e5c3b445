/*
 * Checks on each drop whether the road's local x is below the person's, and completes if so. Start
 * saves the road's position for Refresh to restore.
 */
#include "game/levels/catalogue/Level025.h"

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level025)

void Level025::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("peopleTransform", peopleTransform);
  v("roadDragMove", roadDragMove);
  v("_roadPos", _roadPos);
}

void Level025::Start() {
  LevelBasePage::Start();
  if (!roadDragMove) return;
  _roadPos = roadDragMove->transform()->localPosition();
  roadDragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
    // Strictly less: equal x does not win. Both values are local, so they compare directly under a
    // shared parent.
    if (peopleTransform && roadDragMove->transform()->localPosition().x < peopleTransform->localPosition().x)
      Completion({});
  });
}

void Level025::Refresh() {
  LevelBasePage::Refresh();
  if (roadDragMove) roadDragMove->transform()->SetLocalPosition(_roadPos);
}
