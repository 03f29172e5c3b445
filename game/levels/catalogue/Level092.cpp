/*
 * Hides the centre picture from the completion hook; the base class handles the buttons.
 */
#include "game/levels/catalogue/Level092.h"

#include "engine/render/Image.h"

using namespace zn;

ZN_REGISTER(Level092)

void Level092::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("centerImg", centerImg);
}

void Level092::OnCompletion() {
  if (centerImg) centerImg->SetEnabled(false);
}
