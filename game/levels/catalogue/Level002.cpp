#include "game/levels/catalogue/Level002.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level002)

void Level002::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMove", dragMove);
  v("mon", mon);
}

void Level002::Awake() {
  // The home position is taken before the picker's set-up, whose restart sends the element home.
  if (dragMove) dragMove->RefreshOriginPos();
  SelectNumLevel::Awake();
}

void Level002::Refresh() {
  SelectNumLevel::Refresh();
  if (mon) mon->gameObject()->SetActive(false);
  if (dragMove) dragMove->Return2OriginPos();
}

void Level002::OnCompletion() {
  if (mon) mon->gameObject()->SetActive(true);
}
