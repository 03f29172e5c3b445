/*
 * Chains a long press to the win: red fades in, the end of the fade swaps common for wakeUped, and
 * a routine completes the level half a second later. Refresh can interrupt any stage and restores
 * the sleeping state. Dropping dragMove counts as a wrong answer.
 */
#include "game/levels/catalogue/Level081.h"

#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/PressTriggers.h"

using namespace zn;

ZN_REGISTER(Level081)

namespace {
Routine WinLater(Level081* l) {
  co_await WaitSeconds(0.5f);
  l->Completion({});
}
}  // namespace

void Level081::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("longPressEventTrigger", longPressEventTrigger);
  v("common", common);
  v("wakeUped", wakeUped);
  v("red", red);
  v("dragMove", dragMove);
}

void Level081::Start() {
  LevelBasePage::Start();
  if (longPressEventTrigger)
    longPressEventTrigger->onLongPress = CallbackSlot<>::CallbackType([this] {
      if (!red) return;
      // Another press replaces a running fade, so two fades cannot both end in WakeUp.
      fadeTween.Kill();
      fadeTween = Tweens::Fade(red.get(), 1.f, 1.f).OnComplete([this] { WakeUp(); });
    });
  if (DragMove* d = dragMove.get())
    d->onDragEnd = CallbackSlot<>::CallbackType([this, d] {
      d->Return2OriginPos(0.5f);
      ShowError({});
    });
  Refresh();
}

void Level081::WakeUp() {
  if (common) common->SetActive(false);
  if (wakeUped) wakeUped->SetActive(true);
  // Alpha 0 makes the overlay invisible, so it does not cover the woken picture.
  if (red) red->SetColor({1, 1, 1, 0});
  // Drops a win still waiting, so that only the new one completes the level.
  StopRoutine("winLater");
  StartRoutine(WinLater(this), "winLater");
}

void Level081::Refresh() {
  LevelBasePage::Refresh();
  fadeTween.Kill();
  // A restart mid-fade or before the delayed win cancels it, and the sleeper can be woken again.
  StopRoutine("winLater");
  if (longPressEventTrigger) longPressEventTrigger->ResetFinish();
  if (red) red->SetColor({1, 1, 1, 0});
  if (wakeUped) wakeUped->SetActive(false);
  if (common) common->SetActive(true);
}
