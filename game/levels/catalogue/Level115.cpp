/*
 * Lets a dragged piece snap to either of two targets, completing the level when the snap ends, and
 * otherwise sends it back to its origin.
 */
#include "game/levels/catalogue/Level115.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level115)

namespace {
constexpr float kNear = 20;
}

void Level115::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("pos", pos);
  v("pos_1", pos_1);
  v("dragMove", dragMove);
}

void Level115::Start() {
  LevelBasePage::Start();
  if (!dragMove) return;
  dragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
    Transform* t = dragMove->transform();
    Transform* space = t->parent() ? t->parent() : t;
    // Measured in the picture's own parent space, whichever parents the targets have.
    auto local = [space](Transform* x) { return space->InverseTransformPoint(x->position()); };
    for (Transform* target : {pos.get(), pos_1.get()}) {
      // The targets are tried in order and the first one closer than kNear wins: a distance of 19
      // snaps, one of 20 does not.
      if (target && Vec2::Distance(local(t).xy(), local(target).xy()) < kNear) {
        Tweens::Move(t, target->position(), 0.5f).OnComplete([this] { Completion({}); });
        return;
      }
    }
    dragMove->Return2OriginPos(0.5f);
  });
}

void Level115::Refresh() {
  LevelBasePage::Refresh();
  if (dragMove) {
    // A snap still running would go on pulling the piece to the target after the reset.
    Tweens::Kill(dragMove->transform());
    dragMove->Return2OriginPos();
  }
}
