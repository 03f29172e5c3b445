/*
 * Moves the scroll content to a fixed far offset at the start and on every Refresh, and completes
 * the level when btn is clicked.
 */
#include "game/levels/catalogue/Level292.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

using namespace zn;

ZN_REGISTER(Level292)

void Level292::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btn", btn);
  v("scrollRect", scrollRect);
}

void Level292::GoFarDown() {
  if (!scrollRect || !scrollRect->content) return;
  // Leftover scroll velocity would otherwise carry the content away from the position set next.
  scrollRect->StopMovement();
  scrollRect->content->SetAnchoredPosition(kFarDown);
}

void Level292::Start() {
  LevelBasePage::Start();
  GoFarDown();
  if (btn) btn->onClick.AddListener(Callback<>([this] { Completion({}); }));
}

void Level292::Refresh() {
  LevelBasePage::Refresh();
  GoFarDown();
}
