/*
 * Matches each dropped piece to a target by its object name and keeps the placed ones in placed_,
 * with correctCount as its size. A near drop snaps the piece and the win is tested when that tween
 * ends; a miss removes it from the set and sends it home.
 */
#include "game/levels/catalogue/Level095.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level095)

namespace {
constexpr float kNear = 50;
float Distance2D(Vec3 a, Vec3 b) { return Vec2::Distance({a.x, a.y}, {b.x, b.y}); }
}  // namespace

void Level095::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("topCorrect", topCorrect);
  v("bottomCorrect", bottomCorrect);
  v("correctCount", correctCount);
}

void Level095::Start() {
  LevelBasePage::Start();
  for (auto& r : dragMoves) {
    DragMove* d = r.get();
    if (d) d->onDragEnd = CallbackSlot<>::CallbackType([this, d] { Dropped(d); });
  }
}

void Level095::Dropped(DragMove* d) {
  Transform* t = d->transform();
  const std::string& name = d->gameObject()->name();
  Transform* target = name == "top" ? topCorrect.get() : name == "bottom" ? bottomCorrect.get() : nullptr;
  // Depth is ignored. An offset of (30, 40) is exactly 50 away and misses, while (30, 39) snaps.
  if (target && Distance2D(t->localPosition(), target->localPosition()) < kNear) {
    placed_.insert(d);
    correctCount = int(placed_.size());
    // The count is read at the end of the move, so a piece taken away meanwhile prevents the win.
    Tweens::LocalMove(t, target->localPosition(), 0.5f).OnComplete([this] {
      if (correctCount == 2) Completion({});
    });
    return;
  }
  if (placed_.erase(d)) correctCount = int(placed_.size());
  d->Return2OriginPos(0.5f);
}

void Level095::Refresh() {
  LevelBasePage::Refresh();
  placed_.clear();
  correctCount = 0;
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
