/*
 * Moves a ball by drag or by an escape step, judging the room around it by its distance to a list
 * of blocks. Start builds the escape directions and derives minDis, on which both OnDrag and
 * Escape rest. A drag that comes too near a block stays stopped until the next one begins; an
 * escape takes the first shuffled direction that offers enough room.
 */
#include "game/levels/common/Level258DragMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/CollectionExtension.h"

using namespace zn;

ZN_REGISTER(Level258DragMove)

void Level258DragMove::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("blocks", blocks);
  v("minDis", minDis);
  v("isBlocked", isBlocked);
  v("randomMoveDir", randomMoveDir);
  v("randomMoveDirCount", randomMoveDirCount);
  v("maxMoveDis", maxMoveDis);
}

void Level258DragMove::Start() {
  DragMoveEventTrigger::Start();
  randomMoveDir.clear();
  for (int i = 0; i < randomMoveDirCount; ++i) {
    // Spreads the directions evenly over the circle: with 8 the step is 45 degrees, so i = 0 gives
    // (0, 1) and i = 2 gives (1, 0).
    float a = float(i) * 360.f / float(randomMoveDirCount) * kDeg2Rad;
    randomMoveDir.push_back({std::sin(a), std::cos(a)});
  }
  RectTransform* self = rectTransform();
  // The loops below dereference every entry, so missing ones must go; the ball as its own block
  // would stop a drag at once.
  std::erase_if(blocks, [self](const Ref<RectTransform>& b) { return !b || b.get() == self; });
  // Half the sum of both widths in world units: widths of 100 and 100 at scale 0.5 give 50. The
  // first block's width stands for all of them.
  if (self && !blocks.empty())
    minDis = (self->size().x + blocks[0]->size().x) * transform()->lossyScale().x * 0.5f;
}

void Level258DragMove::OnBeginDrag(PointerEventData& e) {
  DragMoveEventTrigger::OnBeginDrag(e);
  isBlocked = false;
}

void Level258DragMove::OnDrag(PointerEventData& e) {
  CustomEventTrigger::OnDrag(e);
  Vec3 world;
  if (!enableDragMove || isBlocked || !ProjectPointer(e, world)) return;
  Vec3 aim = world - offset;
  for (auto& b : blocks)
    if (Vec3::Distance(b->position(), aim) < minDis) {
      // The position is not set, so the ball stays at its last free place.
      isBlocked = true;
      return;
    }
  transform()->SetPosition(aim);
  onDragMoved(e);
}

bool Level258DragMove::Escape() {
  ListExtension::Shuffle(randomMoveDir);
  Transform* t = transform();
  Vec3 here = t->position();
  float scale = t->lossyScale().x;
  // One block at 1.3 times minDis or further is enough to go on. With no blocks all_of is true,
  // and the ball stays put.
  bool boxedIn = std::all_of(blocks.begin(), blocks.end(),
                             [&](const Ref<RectTransform>& b) { return Vec3::Distance(b->position(), here) < kBoxedIn * minDis; });
  if (boxedIn) return false;
  Collider2D* own = GetComponent<Collider2D>();
  for (Vec2 d : randomMoveDir) {
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll(here.xy(), d, kRayLength * scale);
    // The ray starts at the ball's own centre, so its own collider must not count as an obstacle.
    std::erase_if(hits, [own](const RaycastHit2D& h) { return h.collider == own; });
    if (hits.empty()) {
      Vec3 local = t->localPosition();
      Vec3 target = local + Vec3{d * maxMoveDis, 0};
      target.x = std::clamp(target.x, -310.f, 300.f);
      target.y = std::clamp(target.y, -580.f, 324.f);
      // The clamp can shorten a step near the edge: from x = 200 a move of 300 to the right ends
      // at 300, leaving 100. A step that is too short is given up for the next direction.
      if (Vec3::Distance(local, target) * scale < kTooClose * minDis) continue;
      Tweens::LocalMove(t, target, 0.2f);
      return true;
    }
    for (auto& h : hits) {
      Vec3 other = h.transform()->position();
      float dist = Vec3::Distance(other, here);
      // This also keeps dist above zero for the division below.
      if (dist <= kTooClose * minDis) continue;
      Vec3 dir = (other - here) / dist;
      // Covers 70% of the gap beyond minDis: with dist 200 and minDis 100 the ball moves 70 and
      // ends 130 from the other object.
      t->SetPosition(here + dir * (0.7f * (dist - minDis)));
      return true;
    }
  }
  return false;
}
