/*
 * Lets the player drag hairDM away and wins on a tap of boyBtn while it is away. Each drag end
 * updates _isHairOut and the boy's sprite, and Choice judges button taps by that flag.
 */
#include "game/levels/catalogue/Level130.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level130)

void Level130::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("buttons", buttons);
  v("boyBtn", boyBtn);
  v("hairDM", hairDM);
  v("sel_Sprite1", sel_Sprite1);
  v("sel_Sprite2", sel_Sprite2);
  v("manHairDefPos", manHairDefPos);
  v("_isHairOut", _isHairOut);
  v("_boyImage", _boyImage);
}

void Level130::Start() {
  LevelBasePage::Start();
  if (boyBtn) _boyImage = boyBtn->GetComponent<Image>();
  if (hairDM) {
    manHairDefPos = hairDM->transform()->localPosition();
    hairDM->onDragEnd += Callback<>([this] {
      // Worked out afresh at each drag end, so dropping the hair back within 30 units of its start
      // clears the flag.
      _isHairOut = Vec3::Distance(hairDM->transform()->localPosition(), manHairDefPos) > 30;
      ShowBoy();
    });
  }
  // boyBtn gets its Choice listener here too, so it has to be in buttons for a tap on it to count.
  for (auto& b : buttons) {
    Button* btn = b.get();
    if (btn) btn->onClick.AddListener(Callback<>([this, btn] { Choice(btn); }));
  }
}

void Level130::ShowBoy() {
  if (!_boyImage) return;
  _boyImage->SetSprite(_isHairOut ? sel_Sprite2 : sel_Sprite1);
  _boyImage->SetNativeSize();
}

void Level130::Choice(Button* b) {
  if (b == boyBtn.get() && _isHairOut) CompletionWithMousePosition();
  else ShowErrorWithMousePosition(false);
}

void Level130::Refresh() {
  LevelBasePage::Refresh();
  if (hairDM) hairDM->Return2OriginPos();
  _isHairOut = false;
  ShowBoy();
}
