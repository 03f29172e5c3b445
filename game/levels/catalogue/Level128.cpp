/*
 * Scales blank by the zoom gesture read in each Update and completes the level once its x scale
 * passes 2.4.
 */
#include "game/levels/catalogue/Level128.h"

#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level128)

void Level128::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("blank", blank);
}

void Level128::Update() {
  if (isLevelComplete || !blank) return;
  TouchZoom::ZoomType z = _touchZoom.Update();
  if (z == TouchZoom::ZoomType::Large) {
    blank->SetLocalScale(blank->localScale() * 1.1f);
    // Starting from 1, nine Large steps give about 2.36, still short; the tenth gives 2.59 and
    // wins.
    if (blank->localScale().x > 2.4f) Completion({});
  } else if (z == TouchZoom::ZoomType::Small) {
    blank->SetLocalScale(blank->localScale() * 0.9f);
  }
}

void Level128::Refresh() {
  LevelBasePage::Refresh();
  if (blank) blank->SetLocalScale({1, 1, 1});
}
