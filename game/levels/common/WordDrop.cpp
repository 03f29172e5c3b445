/*
 * Decides what a dropped word does: over its target it slides into place and wins the level,
 * elsewhere it shows an error and returns. WireWordDrops makes DropWord the end-of-drag handler of
 * each word.
 */
#include "game/levels/common/WordDrop.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/play/LevelBasePage.h"

using namespace zn;

bool DropWord(LevelBasePage& level, DragMoveEventTrigger& word, RectTransform* target, Vec3 endOffset) {
  RectTransform* r = word.rectTransform();
  if (target && r && RectTransformExtensions::IsRectTransformOverlap(r, target)) {
    LevelBasePage* l = &level;
    // The target's local position is used as the word's own, so both need the same parent space.
    // Completion waits for the 0.5 second slide.
    Tweens::LocalMove(word.transform(), target->localPosition() + endOffset, 0.5f).OnComplete([l] {
      l->Completion({});
    });
    return true;
  }
  level.ShowError({});
  word.Return2OriginPos(0.3f);
  return false;
}

void WireWordDrops(LevelBasePage& level, const std::vector<Ref<DragMoveEventTrigger>>& words, RectTransform* target,
                   const Vec3& endOffset) {
  LevelBasePage* l = &level;
  Ref<RectTransform> t = target;
  // Only the address is kept, so the offset must outlive the words' handlers.
  const Vec3* offset = &endOffset;
  for (auto& d : words) {
    DragMoveEventTrigger* w = d.get();
    if (w)
      w->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType(
          [l, w, t, offset](PointerEventData&) { DropWord(*l, *w, t.get(), *offset); });
  }
}
