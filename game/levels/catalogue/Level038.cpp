/*
 * Hides mStamp in Start and again on each Refresh, and shows it on completion. Start and Refresh
 * run the base class first, which handles the tapping itself.
 */
#include "game/levels/catalogue/Level038.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"

using namespace zn;

ZN_REGISTER(Level038)

void Level038::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mStamp", mStamp);
}

void Level038::Start() {
  OrderClickLevel::Start();
  if (mStamp) mStamp->gameObject()->SetActive(false);
}

void Level038::OnCompletion() {
  if (mStamp) mStamp->gameObject()->SetActive(true);
}

void Level038::Refresh() {
  OrderClickLevel::Refresh();
  if (mStamp) mStamp->gameObject()->SetActive(false);
}
