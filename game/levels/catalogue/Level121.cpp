/*
 * Tests at each pointer-down whether all items are held together, and completes the level if so. A
 * click before the win shows the error.
 */
#include "game/levels/catalogue/Level121.h"

using namespace zn;

ZN_REGISTER(Level121)

void Level121::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("items", items);
}

bool Level121::AllPressed() const {
  // The loop alone would accept an empty list. A null entry counts as not held.
  if (items.empty()) return false;
  for (auto& it : items)
    if (!it || !it->isPressing()) return false;
  return true;
}

void Level121::Start() {
  LevelBasePage::Start();
  for (auto& it : items) {
    if (!it) continue;
    // Lifting the fingers after the win is no wrong tap.
    it->onClick += Callback<>([this] {
      if (!isLevelComplete) ShowError({});
    });
    it->onPointerDown += Callback<>([this] {
      if (!isLevelComplete && AllPressed()) Completion({});
    });
  }
}
