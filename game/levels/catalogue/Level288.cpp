/*
 * Completes the level on a long press of any assigned entry in btns, after setting the press time
 * each one needs.
 */
#include "game/levels/catalogue/Level288.h"

#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level288)

void Level288::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
}

void Level288::Start() {
  LevelBasePage::Start();
  for (const Ref<EventCallBack>& b : btns) {
    if (!b) continue;
    b->SetNeedPressTime(kPressTime);
    b->onLongPress += Callback<>([this] { Completion({}); });
  }
}
