/*
 * Tests, each time one of two dragged objects is let go, whether they lie close enough together to
 * finish the level; a restart sends the listed objects home.
 */
#include "game/levels/catalogue/Level179.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level179)

void Level179::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dgs", dgs);
  v("wDistance", wDistance);
  v("hDistance", hDistance);
}

void Level179::Start() {
  LevelBasePage::Start();
  // Entries 0 and 1 get no handler here. With fewer than four entries the loop wires what it
  // finds, and Joined() then stays false.
  for (size_t i = 2; i < 4 && i < dgs.size(); ++i)
    if (DragMove* d = dgs[i].get())
      d->onDragEnd = CallbackSlot<>::CallbackType([this] {
        if (!isLevelComplete && Joined()) Completion({});
      });
}

bool Level179::Joined() const {
  if (dgs.size() < 4 || !dgs[2] || !dgs[3]) return false;
  Vec3 a = dgs[2]->transform()->localPosition(), b = dgs[3]->transform()->localPosition();
  return std::fabs(a.x - b.x) < wDistance && std::fabs(a.y - b.y) < hDistance;
}

void Level179::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dgs)
    if (d) d->Return2OriginPos();
}
