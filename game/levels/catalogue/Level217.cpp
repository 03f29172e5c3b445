/*
 * Decides what a drag on yachi does by asking HeadHeld whether tou is being pressed at that
 * moment. An unheld start swaps the picture, shows the error and calls Refresh two seconds later;
 * a held drag moves yachi and wins when it ends.
 */
#include "game/levels/catalogue/Level217.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level217)

void Level217::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("imageOpen", imageOpen);
  v("imageClose", imageClose);
  v("yachi", yachi);
  v("tou", tou);
  v("eyu", eyu);
}

bool Level217::HeadHeld() const { return tou && tou->isPressing(); }

void Level217::Start() {
  LevelBasePage::Start();
  if (!yachi) return;
  yachi->onDragBegin = CallbackSlot<>::CallbackType([this] {
    if (HeadHeld() || isLevelComplete) return;
    if (eyu) eyu->SetSprite(imageClose);
    ShowError({});
    After([this] { Refresh(); }, 2);
  });
  yachi->onDragDraging = CallbackSlot<Vec3>::CallbackType([this](Vec3 p) {
    // Asked again on every drag event, so yachi stops following as soon as tou is released.
    if (HeadHeld() && !isLevelComplete) yachi->transform()->SetPosition(p);
  });
  yachi->onDragEnd = CallbackSlot<>::CallbackType([this] {
    if (HeadHeld() && !isLevelComplete) Completion({});
  });
}

void Level217::Refresh() {
  LevelBasePage::Refresh();
  if (eyu) eyu->SetSprite(imageOpen);
}
