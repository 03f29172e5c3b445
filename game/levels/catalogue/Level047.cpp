/*
 * Switches between an awake and a sleeping picture, with Awaken keeping exactly one of the two
 * shown. The Shake component on the same object triggers the win: the sleeping picture appears and
 * completion follows a second later. Dragging any piece in list is a wrong answer.
 */
#include "game/levels/catalogue/Level047.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level047)

void Level047::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("list", list);
  v("babySleep", babySleep);
  v("babyWake", babyWake);
  v("_shake", _shake);
}

void Level047::Start() {
  LevelBasePage::Start();
  _shake = GetComponent<Shake>();
  if (_shake)
    _shake->shakeAction = CallbackSlot<>::CallbackType([this] {
      Awaken(false);
      After([this] { Completion({}); }, 1);
    });
  for (auto& d : list) {
    DragMove* m = d.get();
    if (m)
      m->onDragEnd = Callback<>([this, m] {
        // The piece goes back by itself after each drag, so Refresh has no positions to restore.
        m->Return2OriginPos(0.5f);
        ShowError({});
      });
  }
  Awaken(true);
}

void Level047::Awaken(bool awake) {
  if (babySleep) babySleep->SetActive(!awake);
  if (babyWake) babyWake->SetActive(awake);
}

void Level047::Refresh() {
  LevelBasePage::Refresh();
  Awaken(true);
}
