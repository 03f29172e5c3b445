/*
 * While chidouren is dragged, each active dot it overlaps is hidden and counted, and the level
 * completes when the count reaches the size of the list. Refresh brings back the dots, the count
 * and all three draggable pieces.
 */
#include "game/levels/catalogue/Level237.h"

#include "engine/core/GameObject.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level237)

void Level237::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("rectList", rectList);
  v("chidouren", chidouren);
  v("bi", bi);
  v("ren", ren);
  v("_removeCount", _removeCount);
}

void Level237::Start() {
  LevelBasePage::Start();
  if (!chidouren) return;
  chidouren->onDrag = CallbackSlot<>::CallbackType([this] {
    if (isLevelComplete) return;
    for (auto& dot : rectList) {
      // A hidden dot is passed over, so it counts once however long the piece stays on it.
      if (!dot || !dot->gameObject()->activeSelf()) continue;
      if (!RectTransformExtensions::IsRectTransformOverlap(chidouren->rectTransform(), dot.get())) continue;
      dot->gameObject()->SetActive(false);
      ++_removeCount;
    }
    // The size includes unset entries but the count does not, so every entry of rectList has to be
    // set for the win to be reachable.
    if (_removeCount >= int(rectList.size())) Completion({});
  });
}

void Level237::Refresh() {
  LevelBasePage::Refresh();
  for (DragMove* d : {bi.get(), ren.get(), chidouren.get()})
    if (d) d->Return2OriginPos();
  for (auto& dot : rectList)
    if (dot) dot->gameObject()->SetActive(true);
  _removeCount = 0;
}
