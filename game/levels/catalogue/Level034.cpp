/*
 * Enables the boom image on completion and disables it again on Refresh, after the base class has
 * reset.
 */
#include "game/levels/catalogue/Level034.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"

using namespace zn;

ZN_REGISTER(Level034)

void Level034::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("boom", boom);
}

void Level034::OnCompletion() {
  if (boom) boom->SetEnabled(true);
}

void Level034::Refresh() {
  SelectNumLevel::Refresh();
  if (boom) boom->SetEnabled(false);
}
