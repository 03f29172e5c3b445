/*
 * After the base has started, looks up the Shake component on its own object and switches the
 * correct button on at each shake; everything else is left to CorrectErrorButtonsLevel.
 */
#include "game/levels/catalogue/Level188.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level188)

void Level188::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("_shake", _shake);
}

void Level188::Start() {
  CorrectErrorButtonsLevel::Start();
  _shake = GetComponent<Shake>();
  // Once shown the apple stays down, also after a restart.
  if (_shake)
    _shake->shakeAction += CallbackSlot<>::CallbackType([this] {
      if (correctButton) correctButton->gameObject()->SetActive(true);
    });
}
