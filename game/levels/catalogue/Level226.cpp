/*
 * Wins once the device has read face down and then reads any other orientation. Update polls the
 * orientation and latches the first half of the move; Refresh clears the latch and sends the
 * draggable pieces home.
 */
#include "game/levels/catalogue/Level226.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level226)

void Level226::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("_isFaceDown", _isFaceDown);
}

void Level226::Start() {
  LevelBasePage::Start();
  dragMoves.clear();
  // In scene order, so the last one is the piece drawn on top.
  for (auto* d : gameObject()->GetComponentsInChildren<LimitDragMoveEventTrigger>(true)) dragMoves.emplace_back(d);
}

void Level226::Update() {
  if (isLevelComplete) return;
  if (Input::deviceOrientation() == DeviceOrientation::FaceDown) _isFaceDown = true;
  else if (_isFaceDown) Completion({});
}

void Level226::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
  _isFaceDown = false;
}
