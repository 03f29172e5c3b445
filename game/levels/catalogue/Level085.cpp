/*
 * Gives each button one listener, chosen once in Start by its object's name.
 */
#include "game/levels/catalogue/Level085.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level085)

void Level085::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnlist", btnlist);
}

void Level085::Start() {
  LevelBasePage::Start();
  for (auto& b : btnlist) {
    if (!b) continue;
    // The comparison is exact and case-sensitive, so renaming the White object would turn it into
    // a wrong answer.
    if (b->gameObject()->name() == "White") b->onClick.AddListener(Callback<>([this] { Completion({}); }));
    else b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  }
}
