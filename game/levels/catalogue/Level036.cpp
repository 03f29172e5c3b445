/*
 * Keeps mewImg disabled until completion, then detaches it from its parent, clamps it into a fixed
 * area and shows it.
 */
#include "game/levels/catalogue/Level036.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"

using namespace zn;

ZN_REGISTER(Level036)

void Level036::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mewImg", mewImg);
}

void Level036::Start() {
  DragOutSceneLevel::Start();
  if (mewImg) mewImg->SetEnabled(false);
}

void Level036::OnCompletion() {
  if (!mewImg) return;
  Transform* cat = mewImg->transform();
  Transform* parent = cat->parent();
  // Reparenting comes before the clamp because the limits apply to the local position under the
  // new parent. A local x of 900 becomes 250.
  if (Transform* grand = parent ? parent->parent() : nullptr) cat->SetParent(grand, true);
  // The kitten stays on the screen, wherever the box went.
  Vec3 p = cat->localPosition();
  p.x = std::clamp(p.x, -250.f, 250.f);
  p.y = std::clamp(p.y, -578.f, 602.f);
  cat->SetLocalPosition(p);
  mewImg->SetEnabled(true);
}
