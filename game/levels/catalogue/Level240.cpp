/*
 * Dragging bagUp while bagBody is pressed slides the flap to a local height of 300 and completes
 * the level.
 */
#include "game/levels/catalogue/Level240.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level240)

void Level240::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bagBody", bagBody);
  v("bagUp", bagUp);
  v("gun", gun);
}

void Level240::Start() {
  LevelBasePage::Start();
  if (!bagUp) return;
  bagUp->onDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    // Checked on each drag callback, so the body may also be pressed after the flap's drag has
    // begun.
    if (isLevelComplete || !bagBody || !bagBody->isPress()) return;
    Tweens::LocalMoveY(bagUp->transform(), 300, 0.2f);
    Completion({});
  });
}

void Level240::Refresh() {
  LevelBasePage::Refresh();
  if (gun) gun->Return2OriginPos();
}
