/*
 * Either object may be dragged onto the other; both drop handlers lead to Join with the roles
 * swapped. A close enough drop slides the moving one into place, then shows the smoke and
 * completes. Refresh puts the objects home and hides the smoke.
 */
#include "game/levels/catalogue/Level022.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/HomePositions.h"

using namespace zn;

ZN_REGISTER(Level022)

void Level022::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dragMoves", dragMoves);
  v("_poslist", _poslist);
  v("dragMove1", dragMove1);
  v("dragMove2", dragMove2);
  v("smoke", smoke);
}

void Level022::Awake() {
  LevelBasePage::Awake();
  _poslist = CaptureHomes(dragMoves);
  if (!dragMove1 || !dragMove2) return;
  dragMove1->onDragEnd = CallbackSlot<>::CallbackType([this] { Join(dragMove1.get(), dragMove2.get()); });
  dragMove2->onDragEnd = CallbackSlot<>::CallbackType([this] { Join(dragMove2.get(), dragMove1.get()); });
}

void Level022::Join(DragMove* moving, DragMove* onto) {
  Transform* m = moving->transform();
  Transform* o = onto->transform();
  // A drop 100 or more units away does nothing, so the object stays where it was left.
  if (Vec3::Distance(m->localPosition(), o->localPosition()) >= 100) return;
  // The order matters: dragMove1 ends as the last sibling, whichever object was dragged.
  dragMove2->transform()->SetAsLastSibling();
  dragMove1->transform()->SetAsLastSibling();
  Tweens::LocalMove(m, o->localPosition(), 0.5f).OnComplete([this] {
    if (smoke) smoke->SetActive(true);
    Completion({});
  });
}

void Level022::Refresh() {
  LevelBasePage::Refresh();
  RestoreHomes(dragMoves, _poslist);
  if (smoke) smoke->SetActive(false);
}
