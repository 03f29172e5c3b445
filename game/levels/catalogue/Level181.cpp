/*
 * Finishes the level when the stone is let go more than 100 from its origin, as the stone itself
 * measures it; a restart returns it.
 */
#include "game/levels/catalogue/Level181.h"

#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level181)

void Level181::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mStone", mStone);
}

void Level181::Start() {
  LevelBasePage::Start();
  if (mStone)
    mStone->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (mStone->distanceToOrign() > 100) Completion({});
    });
}

void Level181::Refresh() {
  LevelBasePage::Refresh();
  if (mStone) mStone->ReturnToStart();
}
