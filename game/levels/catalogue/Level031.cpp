/*
 * Start compares each button's object name once and stores the result in its click handler, so
 * renaming a button later does not change which one wins.
 */
#include "game/levels/catalogue/Level031.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level031)

void Level031::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
}

void Level031::Start() {
  LevelBasePage::Start();
  for (auto& b : list) {
    if (!b) continue;
    bool plate = b->gameObject()->name() == "panzi";
    b->onClick.AddListener(Callback<>([this, plate] {
      if (plate) CompletionWithMousePosition();
      else ShowErrorWithMousePosition(false);
    }));
  }
}
