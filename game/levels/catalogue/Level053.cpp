/*
 * Scales chuanTransform by 1.1 or 0.9 for each zoom step reported by the two-finger gesture, until
 * it is large enough to complete the level. Refresh sets the scale back to 1.
 */
#include "game/levels/catalogue/Level053.h"

#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level053)

void Level053::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("chuanTransform", chuanTransform);
}

void Level053::Update() {
  if (isLevelComplete || !chuanTransform) return;
  TouchZoom::ZoomType z = _touchZoom.Update();
  if (z == TouchZoom::ZoomType::None) return;
  float k = z == TouchZoom::ZoomType::Large ? 1.1f : 0.9f;
  chuanTransform->SetLocalScale(chuanTransform->localScale() * k);
  // From scale 1, nine enlarging steps give about 2.36 and the tenth about 2.59, which passes.
  if (z == TouchZoom::ZoomType::Large && chuanTransform->localScale().x > 2.5f) Completion({});
}

void Level053::Refresh() {
  LevelBasePage::Refresh();
  if (chuanTransform) chuanTransform->SetLocalScale({1, 1, 1});
}
