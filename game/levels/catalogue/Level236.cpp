/*
 * The steps form a chain. A shake lowers the hammer and then makes it draggable; the hammer
 * dropped on the small fissure swaps in the big one and reveals the hidden bean; each bean drop
 * then checks whether all beans overlap the hand. FirstFrameState gives Start and Refresh the same
 * opening scene.
 */
#include "game/levels/catalogue/Level236.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level236)

void Level236::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("fissureBig", fissureBig);
  v("fissureSmall", fissureSmall);
  v("hand", hand);
  v("beans", beans);
  v("hammer", hammer);
  v("_shake", _shake);
  v("_isHammerDown", _isHammerDown);
}

void Level236::FirstFrameState() {
  // Index 2 is the third bean; with a shorter list the step is skipped.
  if (kHiddenBean < beans.size() && beans[kHiddenBean]) beans[kHiddenBean]->gameObject()->SetActive(false);
  if (fissureBig) fissureBig->gameObject()->SetActive(false);
  if (fissureSmall) fissureSmall->gameObject()->SetActive(true);
  if (hammer) {
    hammer->gameObject()->SetActive(true);
    // This flag also tells the drop handler that the hammer has landed, so it stays off until the
    // fall ends.
    hammer->enableDragMove = false;
  }
}

void Level236::Start() {
  LevelBasePage::Start();
  FirstFrameState();
  _shake = gameObject()->GetComponent<Shake>();
  if (_shake)
    _shake->shakeAction = CallbackSlot<>::CallbackType([this] {
      // One fall per round: another shake would drag the hammer back from wherever the player had
      // taken it.
      if (_isHammerDown || !hammer || isLevelComplete) return;
      _isHammerDown = true;
      Tweens::LocalMove(hammer->transform(), {0, 0, 0}, 0.5f).OnComplete([this] {
        if (hammer) hammer->enableDragMove = true;
      });
    });
  if (hammer)
    hammer->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
      // An inactive small fissure means the crack is already open.
      if (!hammer->enableDragMove || !fissureSmall || !fissureSmall->gameObject()->activeSelf()) return;
      if (!RectTransformExtensions::IsRectTransformOverlap(hammer->rectTransform(), fissureSmall.get())) return;
      if (kHiddenBean < beans.size() && beans[kHiddenBean]) beans[kHiddenBean]->gameObject()->SetActive(true);
      if (fissureBig) fissureBig->gameObject()->SetActive(true);
      fissureSmall->gameObject()->SetActive(false);
      hammer->gameObject()->SetActive(false);
    });
  for (auto& b : beans)
    if (b)
      b->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
        if (isLevelComplete || !hand) return;
        // The whole list is tested on each drop, so the beans may arrive in any order. An inactive
        // bean fails the test: with three beans, two in the hand do not win while the third is
        // still hidden.
        for (auto& each : beans)
          if (!each || !each->gameObject()->activeSelf() ||
              !RectTransformExtensions::IsRectTransformOverlap(each->rectTransform(), hand.get()))
            return;
        Completion({});
      });
}

void Level236::Refresh() {
  LevelBasePage::Refresh();
  FirstFrameState();
  if (hammer) {
    // Stop the fall first, or it would carry the hammer away from home again.
    Tweens::Kill(hammer->transform());
    hammer->Return2OriginPos();
  }
  _isHammerDown = false;
  for (auto& b : beans)
    if (b) b->Return2OriginPos();
}
