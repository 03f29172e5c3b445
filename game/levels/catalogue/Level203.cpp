/*
 * Checks three conditions when the giraffe is dropped: lid removed, fridge enlarged, and the two
 * close together. Update turns pinch gestures into fridge scale, while the lid's own drag handler
 * hides it once it is pulled far enough. Refresh undoes all three using the positions saved in
 * Start.
 */
#include "game/levels/catalogue/Level203.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level203)

void Level203::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bingxiang", bingxiang);
  v("changjinglu", changjinglu);
  v("boxGaizi", boxGaizi);
  v("boxGaiziDefPos", boxGaiziDefPos);
  v("changjingluDefPos", changjingluDefPos);
}

void Level203::Start() {
  LevelBasePage::Start();
  if (boxGaizi) {
    boxGaiziDefPos = boxGaizi->transform()->localPosition();
    boxGaizi->onDragEnd = CallbackSlot<>::CallbackType([this] {
      // The inactive lid object is itself the record that the box is open; a drag of 30 units or
      // less leaves it closed.
      if (Vec3::Distance(boxGaizi->transform()->localPosition(), boxGaiziDefPos) > 30) boxGaizi->gameObject()->SetActive(false);
    });
  }
  if (changjinglu) {
    changjingluDefPos = changjinglu->localPosition();
    mDragMove = changjinglu->GetComponent<DragMove>();
  }
  if (mDragMove)
    mDragMove->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (!bingxiang) return;
      bool open = boxGaizi && !boxGaizi->gameObject()->activeSelf();
      float d = Vec3::Distance(changjinglu->localPosition(), bingxiang->localPosition());
      // From scale 1, six enlargements give about 1.77 and the seventh about 1.95, so seven are
      // needed to pass 1.9.
      if (open && bingxiang->localScale().x >= 1.9f && d <= 100)
        Completion({});
      else if (RectTransformExtensions::IsRectTransformOverlap(changjinglu.get(), bingxiang.get()))
        ShowError({});
    });
}

void Level203::Update() {
  if (isLevelComplete || !bingxiang) return;
  Vec3 s = bingxiang->localScale();
  switch (_touchZoom.Update()) {
    case TouchZoom::ZoomType::Small:
      if (s.x > 0.5f) bingxiang->SetLocalScale(s * 0.9f);
      break;
    case TouchZoom::ZoomType::Large:
      // The limit is tested before scaling, so the last step can overshoot: 2.36 is still allowed
      // to grow to about 2.59. Shrinking likewise can end near 0.48.
      if (s.x < 2.5f) bingxiang->SetLocalScale(s * 1.1f);
      break;
    default:
      break;
  }
}

void Level203::Refresh() {
  LevelBasePage::Refresh();
  if (boxGaizi) {
    boxGaizi->transform()->SetLocalPosition(boxGaiziDefPos);
    boxGaizi->gameObject()->SetActive(true);
  }
  if (bingxiang) bingxiang->SetLocalScale({1, 1, 1});
  if (changjinglu) changjinglu->SetLocalPosition(changjingluDefPos);
}
