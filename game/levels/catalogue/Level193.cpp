/*
 * Once started, moves gou and ren along x, ren faster but standing still while pressed. The level
 * is won when gou comes within 100 of mubiao1; if ren reaches mubiao2 first, an error shows and
 * the race resets after half a second. Either result clears _started, which stops both.
 */
#include "game/levels/catalogue/Level193.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level193)

void Level193::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("gou", gou);
  v("ren", ren);
  v("mubiao1", mubiao1);
  v("mubiao2", mubiao2);
  v("startButton", startButton);
  v("_started", _started);
}

void Level193::Start() {
  LevelBasePage::Start();
  // Dragging is off so that a finger can't pull the runners along; Update() only asks whether ren
  // is pressed.
  for (DragMove* d : {gou.get(), ren.get()})
    if (d) d->enabelDrag = false;
  if (startButton) startButton->onClick.AddListener(Callback<>([this] { _started = true; }));
}

void Level193::Update() {
  if (!_started || !gou || !ren) return;
  float dt = Time::deltaTime;
  Transform* dog = gou->transform();
  Transform* man = ren->transform();
  // Scaled by frame time to keep the speed independent of the frame rate: at dt = 0.02 gou moves 4
  // and ren 6.
  dog->SetLocalPosition(dog->localPosition() + Vec3{200 * dt, 0, 0});
  if (!ren->isPressing()) man->SetLocalPosition(man->localPosition() + Vec3{300 * dt, 0, 0});
  // Tested first, so a tie within one frame counts as a win. Local positions are compared, so a
  // runner and its target need the same parent space.
  if (mubiao1 && Vec3::Distance(dog->localPosition(), mubiao1->localPosition()) <= 100) {
    _started = false;
    Completion({});
  } else if (mubiao2 && Vec3::Distance(man->localPosition(), mubiao2->localPosition()) <= 100) {
    ShowError({});
    _started = false;
    restart_ = After([this] { Refresh(); }, 0.5f);
  }
}

void Level193::Refresh() {
  LevelBasePage::Refresh();
  if (restart_) StopRoutine(restart_);
  restart_ = {};
  _started = false;
  if (gou) gou->Return2OriginPos();
  if (ren) ren->Return2OriginPos();
}
