/*
 * Switches between two exclusive states of a bottle: an image before the shake and a button after
 * it. Shaken shows one and hides the other, so the click that completes the level can only come
 * once a shake has made the button active.
 */
#include "game/levels/catalogue/Level116.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level116)

void Level116::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bottleImg", bottleImg);
  v("bottleOpenBtn", bottleOpenBtn);
  v("_shake", _shake);
}

void Level116::Shaken(bool shaken) {
  if (bottleImg) bottleImg->gameObject()->SetActive(!shaken);
  if (bottleOpenBtn) bottleOpenBtn->gameObject()->SetActive(shaken);
}

void Level116::Start() {
  LevelBasePage::Start();
  _shake = GetComponent<Shake>();
  if (_shake) _shake->shakeAction = CallbackSlot<>::CallbackType([this] { Shaken(true); });
  if (bottleOpenBtn) bottleOpenBtn->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
  Shaken(false);
}

void Level116::Refresh() {
  LevelBasePage::Refresh();
  Shaken(false);
}
