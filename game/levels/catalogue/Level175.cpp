/*
 * Accepts the object named "nai" at the sleeper, but only after the clock has been swiped. The
 * swipe sets _swipe and exchanges time1 for time2; Dropped checks the flag, the name and the
 * distance.
 */
#include "game/levels/catalogue/Level175.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level175)

void Level175::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("time1", time1);
  v("time2", time2);
  v("naozhong", naozhong);
  v("list", list);
  v("sleep", sleep);
  v("awake", awake);
  v("_swipe", _swipe);
}

void Level175::Start() {
  LevelBasePage::Start();
  // Puts the scene in its starting state before the handlers are attached.
  Refresh();
  if (naozhong)
    naozhong->onSwipe = CallbackSlot<SwipeDirection>::CallbackType([this](SwipeDirection) {
      _swipe = true;
      if (time1) time1->SetActive(false);
      if (time2) time2->SetActive(true);
    });
  for (auto& r : list)
    if (DragMove* d = r.get()) d->onDragEnd = CallbackSlot<>::CallbackType([this, d] { Dropped(d); });
}

void Level175::Dropped(DragMove* d) {
  // Without a sleeper nothing counts as near; a distance of exactly 200 still does.
  bool near = sleep && Vec3::Distance(d->transform()->localPosition(), sleep->transform()->localPosition()) <= 200;
  if (d->gameObject()->name() == "nai" && _swipe && near && !isLevelComplete) {
    if (awake) awake->SetActive(true);
    if (sleep) sleep->SetActive(false);
    // Leaves the awake picture visible for half a second; the dropped object stays where it is.
    After([this] { Completion({}); }, 0.5f);
    return;
  }
  d->Return2OriginPos(0.5f);
}

void Level175::Refresh() {
  LevelBasePage::Refresh();
  _swipe = false;
  if (awake) awake->SetActive(false);
  if (sleep) sleep->SetActive(true);
  if (time2) time2->SetActive(false);
  if (time1) time1->SetActive(true);
}
