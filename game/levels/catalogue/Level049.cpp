/*
 * Completes the level when two handles are held down together long enough. Pointer callbacks set
 * the two press flags, and Update adds up frame time while both are true. Dragging is turned off,
 * so the handles serve purely as press targets.
 */
#include "game/levels/catalogue/Level049.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level049)

void Level049::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("obj1", obj1);
  v("obj2", obj2);
  v("_finish", _finish);
  v("pressobj1", pressobj1);
  v("pressobj2", pressobj2);
  v("totalTime", totalTime);
}

void Level049::Start() {
  LevelBasePage::Start();
  if (obj1) {
    obj1->enabelDrag = false;
    obj1->onPointerDown = CallbackSlot<>::CallbackType([this] { pressobj1 = true; });
    obj1->onPointerUp = CallbackSlot<>::CallbackType([this] { Release(pressobj1, pressobj2); });
  }
  if (obj2) {
    obj2->enabelDrag = false;
    obj2->onPointerDown = CallbackSlot<>::CallbackType([this] { pressobj2 = true; });
    obj2->onPointerUp = CallbackSlot<>::CallbackType([this] { Release(pressobj2, pressobj1); });
  }
}

void Level049::Release(bool& mine, bool other) {
  mine = false;
  // Letting go of the first of two held handles shows no error; letting go of the last one does,
  // unless the level is finished.
  if (!other && !_finish) ShowError({});
}

void Level049::Update() {
  if (_finish) return;
  if (pressobj1 && pressobj2) {
    totalTime += Time::deltaTime;
    if (totalTime > 0.5f) {
      _finish = true;
      Completion({});
    }
  } else {
    // Resetting here means that two holds of 0.3 s do not add up to a pass.
    totalTime = 0;
  }
}
