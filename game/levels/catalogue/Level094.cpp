/*
 * Completes the level when the Shake component reports a shake; breakImage is hidden at start and
 * on refresh and shown by the completion hook.
 */
#include "game/levels/catalogue/Level094.h"

#include "engine/render/Image.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level094)

void Level094::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("breakImage", breakImage);
  v("shake", shake);
}

void Level094::Start() {
  LevelBasePage::Start();
  if (breakImage) breakImage->SetEnabled(false);
  // Falls back to a Shake on this same object when the field is unset.
  if (!shake) shake = GetComponent<Shake>();
  if (shake) shake->shakeAction = CallbackSlot<>::CallbackType([this] { Completion({}); });
}

void Level094::OnCompletion() {
  if (breakImage) breakImage->SetEnabled(true);
}

void Level094::Refresh() {
  LevelBasePage::Refresh();
  if (breakImage) breakImage->SetEnabled(false);
}
