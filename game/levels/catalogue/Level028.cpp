/*
 * On completion, moves head to an anchored y of 500 over half a second.
 */
#include "game/levels/catalogue/Level028.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level028)

void Level028::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("head", head);
}

void Level028::OnCompletion() {
  if (head) Tweens::AnchorPosY(head.get(), 500, 0.5f);
}
