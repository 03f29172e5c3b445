/*
 * Refresh makes the two draggable pieces follow each other; starting to drag top while body is
 * pressed clears both links. At the end of either drag, Result wins if top's link is gone,
 * otherwise it shows an error and calls Refresh, which also restores the positions saved in Start.
 */
#include "game/levels/catalogue/Level125.h"

#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level125)

void Level125::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("body", body);
  v("top", top);
  v("bodyPos", bodyPos);
  v("topPos", topPos);
}

void Level125::Start() {
  LevelBasePage::Start();
  if (!body || !top) return;
  bodyPos = body->transform()->localPosition();
  topPos = top->transform()->localPosition();
  top->onDragBegin += Callback<>([this] {
    // Without a press on body the links stay, so Result counts the drag as a failure.
    if (!body->isPressing()) return;
    top->mFollowObj = nullptr;
    body->mFollowObj = nullptr;
  });
  body->onDragEnd += Callback<>([this] { Result(); });
  top->onDragEnd += Callback<>([this] { Result(); });
}

void Level125::Result() {
  if (isLevelComplete) return;
  if (!top->mFollowObj) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level125::Refresh() {
  LevelBasePage::Refresh();
  if (!body || !top) return;
  top->mFollowObj = body->rectTransform();
  body->mFollowObj = top->rectTransform();
  body->transform()->SetLocalPosition(bodyPos);
  top->transform()->SetLocalPosition(topPos);
}
