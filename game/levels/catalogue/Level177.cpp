/*
 * Turns a shake into a win: the handler shows fast in place of normal and completes the level a
 * second later. ClickDianchi, reached by its registered name, gives an error.
 */
#include "game/levels/catalogue/Level177.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level177)

void Level177::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("normal", normal);
  v("fast", fast);
  v("mShake", mShake);
}

void Level177::Methods(MethodRegistrar<Level177>& r) { r.Add("ClickDianchi", &Level177::ClickDianchi); }

void Level177::Start() {
  LevelBasePage::Start();
  Fast(false);
  if (mShake)
    mShake->shakeAction = CallbackSlot<>::CallbackType([this] {
      // While fast is showing a completion is already pending, so further shakes must not queue
      // another.
      if (isLevelComplete || (fast && fast->activeSelf())) return;
      Fast(true);
      After([this] { Completion({}); }, 1);
    });
}

void Level177::Fast(bool on) {
  if (normal) normal->gameObject()->SetActive(!on);
  if (fast) fast->SetActive(on);
}

void Level177::ClickDianchi() { ShowError({}); }

void Level177::Refresh() {
  LevelBasePage::Refresh();
  Fast(false);
}
