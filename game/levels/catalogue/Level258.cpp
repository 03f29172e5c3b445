/*
 * Asks goldBall to Escape on each tap and completes the level when it returns false, while Refresh
 * sends the dragMoves back to their origin.
 */
#include "game/levels/catalogue/Level258.h"

#include "game/levels/common/Level258DragMove.h"

using namespace zn;

ZN_REGISTER(Level258)

void Level258::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("goldBall", goldBall);
}

void Level258::Start() {
  LevelBasePage::Start();
  if (goldBall)
    goldBall->onPointerClick += CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
      // The flag is tested first, so after a win a tap neither calls Escape nor completes again.
      if (!isLevelComplete && !goldBall->Escape()) Completion({});
    });
}

// Clears the won flag itself: the base restart is not called.
void Level258::Refresh() {
  isLevelComplete = false;
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
