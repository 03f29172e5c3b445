/*
 * Completes the level on a shake, and swaps the bottle picture first if mPingkou is being pressed
 * at that moment. Refresh puts the beforeShake picture back.
 */
#include "game/levels/catalogue/Level147.h"

using namespace zn;

ZN_REGISTER(Level147)

void Level147::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mPingkou", mPingkou);
  v("shakeScript", shakeScript);
  v("bottle", bottle);
  v("afterShake", afterShake);
  v("beforeShake", beforeShake);
}

void Level147::Start() {
  LevelBasePage::Start();
  if (!shakeScript) return;
  shakeScript->shakeAction += Callback<>([this] {
    if (mPingkou && mPingkou->isPressing() && bottle) bottle->SetSprite(afterShake);
    Completion({});
  });
}

void Level147::Refresh() {
  LevelBasePage::Refresh();
  if (bottle) bottle->SetSprite(beforeShake);
}
