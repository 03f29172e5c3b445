/*
 * Checks where a dragged piece is released and snaps it onto target if it is near enough. The
 * level completes when the snap tween ends, and snapping_ covers the time between.
 */
#include "game/levels/catalogue/Level170.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level170)

void Level170::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMove", dragMove);
  v("target", target);
}

void Level170::Start() {
  LevelBasePage::Start();
  if (dragMove) dragMove->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Dropped(); });
}

void Level170::Dropped() {
  // A second drop during the snap would start another tween and complete the level twice.
  if (!dragMove || !target || snapping_) return;
  Transform* piece = dragMove->transform();
  // Local positions are compared, so piece and target need the same parent space.
  Vec3 aim = target->localPosition();
  // A little slack for float drift: a drop of exactly 5 units must still count.
  if (Vec3::Distance(piece->localPosition(), aim) > kSnapDistance + 1e-3f) return;
  snapping_ = true;
  Tweens::LocalMove(piece, aim, 0.1f).OnComplete([this] {
    snapping_ = false;
    Completion({});
  });
}

void Level170::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove) {
    // Stop the snap first, or it would pull the piece away from its origin.
    Tweens::Kill(dragMove->transform());
    dragMove->Return2OriginPos();
  }
  snapping_ = false;
}
