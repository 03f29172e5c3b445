#include "game/levels/catalogue/Level073.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level073)

namespace {
void Show(Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

Routine WinLater(Level073* l) {
  co_await WaitSeconds(0.5f);
  l->Completion({});
}
}  // namespace

void Level073::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("babyAwake", babyAwake);
  v("babySleep", babySleep);
  v("doorOpen", doorOpen);
  v("mama", mama);
  v("doorClose", doorClose);
  v("dragMoves", dragMoves);
}

void Level073::SetMotherHere(bool on) {
  Show(babyAwake.get(), on);
  Show(doorOpen.get(), on);
  Show(mama.get(), on);
  Show(babySleep.get(), !on);
  Show(doorClose.get(), !on);
}

void Level073::Start() {
  LevelBasePage::Start();
  for (auto& r : dragMoves) {
    DragMove* d = r.get();
    if (d)
      d->onDragEnd = CallbackSlot<>::CallbackType([this, d] {
        ShowError({});
        d->Return2OriginPos(0.5f);
      });
  }
  SetMotherHere(false);
  if (!doorClose) return;
  // The callback measures a swipe's first step from where the previous gesture ended; on the door a
  // right swipe followed by an up swipe must not read as a left one, so each press starts afresh.
  EventCallBack* door = doorClose.get();
  door->OnPointDown =
      CallbackSlot<PointerEventData&>::CallbackType([door](PointerEventData& e) { door->lastDragPos = e.position; });
  doorClose->onSwipe = CallbackSlot<SwipeDirection>::CallbackType([this](SwipeDirection dir) {
      if (dir != SwipeDirection::Left || isLevelComplete) return;
      SetMotherHere(true);
      StopRoutine("winLater");
      StartRoutine(WinLater(this), "winLater");
    });
}

void Level073::Refresh() {
  LevelBasePage::Refresh();
  StopRoutine("winLater");
  SetMotherHere(false);
}
