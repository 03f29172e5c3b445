/*
 * Gives each draggable button the same click handler, which completes the level for correctButton
 * and shows an error for the others. Refresh sends them all back to their origin.
 */
#include "game/levels/catalogue/Level004.h"

#include <algorithm>

#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level004)

void Level004::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("allButtons", allButtons);
  v("correctButton", correctButton);
}

void Level004::Start() {
  LevelBasePage::Start();
  // The handlers and the reset both walk allButtons, so the right button has to be in it, but not
  // twice.
  if (correctButton && std::find(allButtons.begin(), allButtons.end(), correctButton) == allButtons.end())
    allButtons.push_back(correctButton);
  for (auto& b : allButtons) {
    DragMoveEventTrigger* self = b.get();
    if (!self) continue;
    // The trigger reports a click only for a press of at most POINT_CLICK_TIME.
    self->onPointerClick = CallbackSlot<PointerEventData&>::CallbackType([this, self](PointerEventData&) {
      if (correctButton && correctButton.get() == self) CompletionWithMousePosition();
      else ShowErrorWithMousePosition(false);
    });
  }
}

void Level004::Refresh() {
  LevelBasePage::Refresh();
  for (auto& b : allButtons)
    if (b) b->Return2OriginPos();
}
