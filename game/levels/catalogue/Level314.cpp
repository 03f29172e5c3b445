/*
 * Wins the level when the car is dropped outside the quad made by four corner points. The drop
 * handler set in Start passes the car's local position to OnRoad, which collects the corners and
 * leaves the geometry to InsideQuad. Car and corners are compared in local coordinates, so they
 * need a common parent space.
 */
#include "game/levels/catalogue/Level314.h"

#include "engine/core/Transform.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level314)

void Level314::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("car", car);
  v("road", road);
  v("pointLT", pointLT);
  v("pointLB", pointLB);
  v("pointRT", pointRT);
  v("pointRB", pointRB);
}

void Level314::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  if (car) car->onEndDrag = Slot([this](PointerEventData&) {
    Vec3 p = car->transform()->localPosition();
    if (!OnRoad({p.x, p.y})) Completion({});
  });
}

bool Level314::InsideQuad(Vec2 p, Vec2 lt, Vec2 lb, Vec2 rt, Vec2 rb) {
  const Vec2 from[4] = {rb, lb, lt, rt};
  const Vec2 to[4] = {lb, lt, rt, rb};
  int positive = 0, negative = 0;
  for (int i = 0; i < 4; ++i) {
    Vec2 e{to[i].x - from[i].x, to[i].y - from[i].y};
    Vec2 d{p.x - from[i].x, p.y - from[i].y};
    // The sign tells on which side of the edge p lies. For corners (0,0), (0,10), (10,10), (10,0),
    // point (5,5) gives -50 four times and is inside; (15,5) gives +50 on the last edge and is
    // outside. A point on an edge gives 0, which counts for neither sign.
    float cross = e.x * d.y - e.y * d.x;
    positive += cross > 0;
    negative += cross < 0;
  }
  return positive == 4 || negative == 4;
}

bool Level314::OnRoad(Vec2 p) const {
  // With a corner unset there is no outline to leave, so the car counts as on the road and no drop
  // wins.
  if (!pointLT || !pointLB || !pointRT || !pointRB) return true;
  auto at = [](const RectTransform* r) {
    Vec3 q = r->localPosition();
    return Vec2{q.x, q.y};
  };
  return InsideQuad(p, at(pointLT.get()), at(pointLB.get()), at(pointRT.get()), at(pointRB.get()));
}

void Level314::Refresh() {
  LevelBasePage::Refresh();
  if (car) car->Return2OriginPos();
}
