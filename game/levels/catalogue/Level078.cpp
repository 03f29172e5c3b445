/*
 * Switches line off on each Refresh and on again in OnCompletion, leaving the counting itself to
 * the base class.
 */
#include "game/levels/catalogue/Level078.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"

ZN_REGISTER(Level078)

void Level078::Fields(zn::FieldVisitor& v) {
  Base::Fields(v);
  v("line", line);
}

void Level078::Refresh() {
  SelectNumLevel::Refresh();
  if (line) line->SetEnabled(false);
}

void Level078::OnCompletion() {
  if (line) line->SetEnabled(true);
}
