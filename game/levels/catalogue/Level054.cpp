/*
 * Completes the level as soon as the dragged object's local x enters the range tested by InHole.
 * Start records the starting position for Refresh.
 */
#include "game/levels/catalogue/Level054.h"

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level054)

void Level054::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMove", dragMove);
  v("_originPos", _originPos);
}

void Level054::Start() {
  LevelBasePage::Start();
  if (!dragMove) return;
  _originPos = dragMove->transform()->localPosition();
  dragMove->onDrag = CallbackSlot<>::CallbackType([this] {
    // Tested during the drag, so no release is needed; y is not looked at.
    if (InHole(dragMove->transform()->localPosition().x)) Completion({});
  });
}

void Level054::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove) dragMove->transform()->SetLocalPosition(_originPos);
}
