/*
 * Reveals a hidden button when the phone is shaken and wins when ButtonEvent is called. Each shake
 * shows the button and starts the Blink routine, whose handle is kept in blink_ so that Refresh
 * can stop it and hide everything again.
 */
#include "game/levels/catalogue/Level204.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level204)

void Level204::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shake", shake);
  v("mGuang", mGuang);
  v("btn", btn);
  v("mBtnSprite_1", mBtnSprite_1);
  v("mBtnSprite_2", mBtnSprite_2);
}

void Level204::Methods(MethodRegistrar<Level204>& r) { r.Add("ButtonEvent", &Level204::ButtonEvent); }

void Level204::Start() {
  LevelBasePage::Start();
  if (!shake) shake = GetComponent<Shake>();
  if (shake)
    shake->shakeAction += CallbackSlot<>::CallbackType([this] {
      if (!btn) return;
      btn->gameObject()->SetActive(true);
      // Repeated shakes would otherwise leave several blink loops running on one button.
      if (blink_) StopRoutine(blink_);
      blink_ = StartRoutine(Blink());
    });
}

Routine Level204::Blink() {
  if (mGuang) mGuang->SetActive(true);
  Image* img = btn ? btn->GetComponent<Image>() : nullptr;
  // Counted in frames, so the blink follows the frame rate.
  for (int counter = 1;; ++counter) {
    // Wrapping to 0 keeps the counter from growing without limit.
    if (counter > 999999) counter = 0;
    // Multiples of 35 alternate between odd and even, so frame 35 shows mBtnSprite_2, frame 70
    // mBtnSprite_1, and so on.
    if (counter % 35 == 0 && img) img->SetSprite(counter % 2 == 1 ? mBtnSprite_2 : mBtnSprite_1);
    co_await NextFrame();
  }
}

void Level204::ButtonEvent() { Completion({}); }

void Level204::Refresh() {
  LevelBasePage::Refresh();
  if (blink_) StopRoutine(blink_);
  blink_ = {};
  if (mGuang) mGuang->SetActive(false);
  if (btn) btn->gameObject()->SetActive(false);
}
