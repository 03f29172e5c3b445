/*
 * Judges the riddle by the flag passed with the tap: true completes the level, false shows the
 * error.
 */
#include "game/levels/catalogue/Level111.h"

using namespace zn;

ZN_REGISTER(Level111)

void Level111::Methods(MethodRegistrar<Level111>& r) { r.Add("ClickAnswerItem", &Level111::ClickAnswerItem); }

void Level111::ClickAnswerItem(bool correct) {
  if (correct) Completion({});
  else ShowError({});
}
