/*
 * Judges each drop of changjinglu by the current scale of bingxiang, which Update changes from the
 * pinch gesture. The player may zoom and drag in either order, as long as the scale is large
 * enough at the moment of the drop.
 */
#include "game/levels/catalogue/Level149.h"

#include "engine/core/Transform.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level149)

void Level149::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bingxiang", bingxiang);
  v("changjinglu", changjinglu);
  v("mDragMove", mDragMove);
  v("changjingluDefPos", changjingluDefPos);
}

void Level149::Start() {
  LevelBasePage::Start();
  if (!changjinglu || !bingxiang) return;
  if (!mDragMove) mDragMove = changjinglu->GetComponent<DragMove>();
  changjingluDefPos = changjinglu->localPosition();
  if (!mDragMove) return;
  mDragMove->onDragEnd += Callback<>([this] {
    if (isLevelComplete) return;
    // Starting at 1, six steps of 1.1 give about 1.77 and seven about 1.95, so the seventh reaches
    // 1.9. A failed drop that still touches bingxiang is an error; one clear of it is ignored.
    if (bingxiang->localScale().x >= 1.9f &&
        Vec3::Distance(changjinglu->localPosition(), bingxiang->localPosition()) < 100) {
      Completion({});
    } else if (RectTransformExtensions::IsRectTransformOverlap(changjinglu.get(), bingxiang.get())) {
      ShowError({});
    }
  });
}

void Level149::Update() {
  if (isLevelComplete || !bingxiang) return;
  TouchZoom::ZoomType z = _touchZoom.Update();
  float x = bingxiang->localScale().x;
  // The limits are tested before the step, so the scale can pass them once: from 1 it can grow to
  // about 2.59 or shrink to about 0.48.
  if (z == TouchZoom::ZoomType::Small && x > 0.5f) bingxiang->SetLocalScale(bingxiang->localScale() * 0.9f);
  else if (z == TouchZoom::ZoomType::Large && x < 2.5f) bingxiang->SetLocalScale(bingxiang->localScale() * 1.1f);
}

void Level149::Refresh() {
  LevelBasePage::Refresh();
  if (bingxiang) bingxiang->SetLocalScale({1, 1, 1});
  if (changjinglu) changjinglu->SetLocalPosition(changjingluDefPos);
}
