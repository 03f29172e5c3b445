/*
 * Polls the acceleration each Update and, once y exceeds the threshold, swaps commom for suc and
 * schedules the win. The two draggable pieces are decoys: any drop sends them back with an error.
 */
#include "game/levels/catalogue/Level098.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level098)

namespace {
constexpr float kUpsideDown = 0.8f;
}

void Level098::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("dm_1", dm_1);
  v("dm_2", dm_2);
  v("commom", commom);
  v("suc", suc);
}

void Level098::Start() {
  LevelBasePage::Start();
  if (commom) commom->SetEnabled(true);
  if (suc) suc->SetEnabled(false);
  for (DragMove* d : {dm_1.get(), dm_2.get()})
    if (d)
      d->onDragEnd = CallbackSlot<>::CallbackType([this, d] {
        d->Return2OriginPos(0.5f);
        ShowError({});
      });
}

void Level098::Update() {
  // One win is scheduled, not one per frame while the phone stays over.
  if (turned_ || isLevelComplete || Input::acceleration().y <= kUpsideDown) return;
  turned_ = true;
  if (commom) commom->SetEnabled(false);
  if (suc) suc->SetEnabled(true);
  // The 0.8 s wait leaves suc on view before completion; turned_ blocks a second schedule during
  // it.
  After([this] { Completion({}); }, 0.8f);
}

void Level098::Refresh() {
  LevelBasePage::Refresh();
  turned_ = false;
  if (dm_1) dm_1->Return2OriginPos();
  if (dm_2) dm_2->Return2OriginPos();
}
