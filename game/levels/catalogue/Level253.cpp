/*
 * Polls the screen brightness and shows the button, whose tap wins, while the reading is above
 * kBrightEnough.
 */
#include "game/levels/catalogue/Level253.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/NativeApi.h"

using namespace zn;

ZN_REGISTER(Level253)

void Level253::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mask", mask);
  v("btn", btn);
  v("_showBtn", _showBtn);
}

void Level253::Start() {
  LevelBasePage::Start();
  _showBtn = false;
  if (!btn) return;
  btn->gameObject()->SetActive(false);
  btn->onClick.AddListener(Callback<>([this] { Completion({}); }));
}

void Level253::Update() {
  bool show = NativeAndroid::GetBrightness() > kBrightEnough;
  // Acts on a change alone, which needs _showBtn to match the button; Start therefore turns both
  // off.
  if (show == _showBtn) return;
  _showBtn = show;
  if (btn) btn->gameObject()->SetActive(show);
}
