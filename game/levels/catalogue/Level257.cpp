/*
 * Scatters the pieces at random and completes the level once they stand to one another as they did
 * in the authored layout. Start records the offset from each piece to the next before Refresh
 * moves them, and each drag end tests the pieces again.
 */
#include "game/levels/catalogue/Level257.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level257)

namespace {
Vec2 Pos(const Ref<DragMove>& d) { return d->transform()->localPosition().xy(); }
}  // namespace

void Level257::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("margin", margin);
  v("_margins", _margins);
}

void Level257::Start() {
  LevelBasePage::Start();
  _margins.clear();
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i)
    if (list[i] && list[(i + 1) % n]) _margins.push_back(Pos(list[i]) - Pos(list[(i + 1) % n]));
  Refresh();
  for (auto& d : list)
    if (d)
      d->onDragEnd += CallbackSlot<>::CallbackType([this] {
        if (Assembled()) Completion({});
      });
}

// Only relative offsets count, so the picture may be rebuilt anywhere. The last piece is compared
// with the first. A null entry leaves _margins shorter than list, so the size test returns before
// Pos can dereference it. With margin 10, an offset recorded as 100 passes at 108 and fails at
// 111.
bool Level257::Assembled() const {
  size_t n = list.size();
  if (n < 2 || _margins.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    Vec2 d = Pos(list[i]) - Pos(list[(i + 1) % n]) - _margins[i];
    if (std::fabs(d.x) > margin || std::fabs(d.y) > margin) return false;
  }
  return true;
}

// Clears the won flag itself: the base restart is not called.
void Level257::Refresh() {
  isLevelComplete = false;
  for (auto& d : list)
    if (d) d->transform()->SetLocalPosition({float(Random::Range(-300, 300)), float(Random::Range(-300, 300)), 0});
}
