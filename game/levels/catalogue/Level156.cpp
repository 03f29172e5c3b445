/*
 * Hides correctButton until the Shake component on this object reports a shake. Refresh hides it
 * again, so each new try needs its own shake.
 */
#include "game/levels/catalogue/Level156.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level156)

void Level156::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("_shake", _shake);
}

void Level156::Start() {
  CorrectErrorButtonsLevel::Start();
  ShowCorrect(false);
  _shake = GetComponent<Shake>();
  if (_shake) _shake->shakeAction += CallbackSlot<>::CallbackType([this] { ShowCorrect(true); });
}

void Level156::ShowCorrect(bool on) {
  if (correctButton) correctButton->gameObject()->SetActive(on);
}

void Level156::Refresh() {
  CorrectErrorButtonsLevel::Refresh();
  ShowCorrect(false);
}
