#include "game/levels/catalogue/Level211.h"

#include "game/data/Localization.h"

ZN_REGISTER(Level211)

void Level211::Awake() {
  // Set before the archetype's set-up, which only wires the panel and never reads the answer.
  answer = Localization::GetText(kPasswordKey);
  InputNumLevel::Awake();
}
