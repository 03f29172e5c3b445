/*
 * Completes the level when man and juice end up close together, whichever of them was dragged.
 * Check swaps the juice for mSuc and completes after a short delay; Refresh reverses the swap.
 */
#include "game/levels/catalogue/Level172.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level172)

void Level172::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("man", man);
  v("juice", juice);
  v("mSuc", mSuc);
}

void Level172::Start() {
  LevelBasePage::Start();
  for (DragMoveEventTrigger* d : {man.get(), juice.get()})
    if (d) d->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Check(); });
  if (mSuc) mSuc->SetActive(false);
}

void Level172::Check() {
  // An active mSuc means a win is already pending, so a drop during the delay is ignored.
  if (!man || !juice || isLevelComplete || (mSuc && mSuc->activeSelf())) return;
  // The limit is exclusive: an offset of (60,80) is exactly 100 and fails, while (60,70) is about
  // 92 and passes.
  if (Vec3::Distance(man->transform()->localPosition(), juice->transform()->localPosition()) >= 100) return;
  if (mSuc) mSuc->SetActive(true);
  juice->gameObject()->SetActive(false);
  After([this] { CompletionWithMousePosition(); }, 0.5f);
}

void Level172::Refresh() {
  LevelBasePage::Refresh();
  if (mSuc) mSuc->SetActive(false);
  if (juice) juice->gameObject()->SetActive(true);
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
