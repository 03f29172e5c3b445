#include "game/levels/catalogue/Level230.h"

#include "engine/core/GameObject.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level230)

void Level230::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("manCloseGo", manCloseGo);
  v("fly", fly);
  v("mouth", mouth);
}

void Level230::Start() {
  LevelBasePage::Start();
  if (manCloseGo) manCloseGo->SetActive(false);
  if (!fly) return;
  fly->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
    if (isLevelComplete || !mouth || !RectTransformExtensions::IsRectTransformOverlap(fly->rectTransform(), mouth.get()))
      return;
    fly->gameObject()->SetActive(false);
    if (manCloseGo) manCloseGo->SetActive(true);
    Completion({});
  });
}

void Level230::Refresh() {
  // The fly goes home before the frame's own restart, as the level has always done; the order is harmless.
  if (fly) fly->Return2OriginPos();
  LevelBasePage::Refresh();
}
