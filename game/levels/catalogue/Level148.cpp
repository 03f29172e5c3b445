/*
 * Collects dropped items and completes once the count equals the size of dragMoves. An item
 * dropped over boxTrans is locked, then moves to the entrance while shrinking to nothing, and is
 * counted when the shrink ends. Refresh reverses this for a new try.
 */
#include "game/levels/catalogue/Level148.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level148)

void Level148::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("boxTrans", boxTrans);
  v("boxEntranceTrans", boxEntranceTrans);
  v("_collectCount", _collectCount);
}

void Level148::Start() {
  LevelBasePage::Start();
  for (auto& d : dragMoves) {
    DragMoveEventTrigger* item = d.get();
    if (!item) continue;
    item->onEndDrag += Callback<PointerEventData&>([this, item](PointerEventData&) {
      // A collected item has dragging disabled, so a further end of drag can't count it twice.
      if (!item->enableDragMove || !boxTrans || !boxEntranceTrans) return;
      if (!RectTransformExtensions::IsRectTransformOverlap(item->rectTransform(), boxTrans.get())) return;
      item->enableDragMove = false;
      Tweens::Move(item->transform(), boxEntranceTrans->position(), 0.5f);
      Tweens::Scale(item->transform(), 0.f, 0.5f).OnComplete([this] {
        _collectCount += 1;
        if (_collectCount == int(dragMoves.size())) Completion({});
      });
    });
  }
}

void Level148::Refresh() {
  LevelBasePage::Refresh();
  for (auto& d : dragMoves) {
    if (!d) continue;
    // Stops the move and the shrink first, as they would otherwise fight the restored scale and
    // position.
    Tweens::Kill(d->transform());
    d->transform()->SetLocalScale({1, 1, 1});
    d->Return2OriginPos();
    d->enableDragMove = true;
  }
  _collectCount = 0;
}
