/*
 * Zooms pageBg by the touch gesture while two click handlers registered by name settle the result.
 */
#include "game/levels/catalogue/Level141.h"

#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level141)

void Level141::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("pageBg", pageBg);
}

void Level141::Methods(MethodRegistrar<Level141>& r) {
  r.Add("clickNormalItem", &Level141::clickNormalItem);
  r.Add("ClickBigChicken", &Level141::ClickBigChicken);
}

void Level141::Update() {
  if (isLevelComplete || !pageBg) return;
  TouchZoom::ZoomType z = _touchZoom.Update();
  // The limits are tested before the step, so the scale may end just beyond them: from 1, seven
  // Large steps give 1.95, the eighth gives 2.14 and a ninth is ignored.
  float x = pageBg->localScale().x;
  if (z == TouchZoom::ZoomType::Small && x > 0.5f) pageBg->SetLocalScale(pageBg->localScale() * 0.9f);
  else if (z == TouchZoom::ZoomType::Large && x < 2) pageBg->SetLocalScale(pageBg->localScale() * 1.1f);
}

void Level141::Refresh() {
  LevelBasePage::Refresh();
  if (pageBg) pageBg->SetLocalScale({1, 1, 1});
}
