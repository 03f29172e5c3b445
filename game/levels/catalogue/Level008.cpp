/*
 * Records the car's origin before the base set-up runs, and sends the car back there on every
 * refresh.
 */
#include "game/levels/catalogue/Level008.h"

#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level008)

void Level008::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("car", car);
}

void Level008::Awake() {
  if (car) car->RefreshOriginPos();
  SelectNumLevel::Awake();
}

void Level008::Refresh() {
  SelectNumLevel::Refresh();
  if (car) car->Return2OriginPos();
}
