/*
 * Shows winTip on completion and hides it again on a restart; the number entry is left to
 * InputNumLevel.
 */
#include "game/levels/catalogue/Level194.h"

#include "engine/core/GameObject.h"

using namespace zn;

ZN_REGISTER(Level194)

void Level194::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("winTip", winTip);
}

void Level194::OnCompletion() {
  if (winTip) winTip->SetActive(true);
}

void Level194::Refresh() {
  InputNumLevel::Refresh();
  if (winTip) winTip->SetActive(false);
}
