/*
 * Dropping gutou outside the level area sends the dog to the same spot, and the level completes
 * when it arrives. A drop inside, or a drop of one of the other pieces, slides the piece back in
 * half a second.
 */
#include "game/levels/catalogue/Level234.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/OutsideLevel.h"

using namespace zn;

ZN_REGISTER(Level234)

void Level234::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("gutou", gutou);
  v("dog", dog);
  v("boom", boom);
  v("qiang", qiang);
}

void Level234::Start() {
  LevelBasePage::Start();
  for (DragMove* d : {boom.get(), qiang.get(), dog.get()})
    if (d) d->onDragEnd = CallbackSlot<>::CallbackType([d] { d->Return2OriginPos(0.5f); });
  if (gutou)
    gutou->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (isLevelComplete) return;
      // Used below as the dog's local target, so the two spots match when both pieces sit under
      // the same parent.
      const Vec3 bone = gutou->transform()->localPosition();
      if (!IsOutsideLevel(rectTransform.get(), bone)) {
        gutou->Return2OriginPos(0.5f);
        return;
      }
      if (!dog) {
        Completion({});
        return;
      }
      // The player must not pull the dog away while it runs; Refresh gives dragging back.
      dog->SetEnabelDrag(false);
      Tweens::LocalMove(dog->transform(), bone, 0.5f).OnComplete([this] { Completion({}); });
    });
}

void Level234::Refresh() {
  LevelBasePage::Refresh();
  for (DragMove* d : {gutou.get(), dog.get(), boom.get(), qiang.get()}) {
    if (!d) continue;
    // A run still under way would pull the piece off its home position again.
    Tweens::Kill(d->transform());
    d->Return2OriginPos();
    d->SetEnabelDrag(true);
  }
}
