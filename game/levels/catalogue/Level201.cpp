/*
 * Switches the cards between two sets of faces according to how the phone is held, and accepts the
 * third card only in the turned state. Update keeps _rev in step with the accelerometer and calls
 * Draw on a change; Tap reads the same flag.
 */
#include "game/levels/catalogue/Level201.h"

#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level201)

void Level201::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("buttons", buttons);
  v("_images", _images);
  v("normal_sprite", normal_sprite);
  v("rev_sprite", rev_sprite);
  v("rev2_sprite", rev2_sprite);
  v("_rev", _rev);
}

void Level201::Start() {
  LevelBasePage::Start();
  _images.clear();
  for (size_t k = 0; k < buttons.size(); ++k) {
    Button* b = buttons[k].get();
    // A null is stored for a missing button or image, so index 2 means the same card in Draw and
    // Tap.
    _images.push_back(b ? b->GetComponent<Image>() : nullptr);
    if (b) b->onClick.AddListener(Callback<>([this, k] { Tap(k); }));
  }
  Draw();
}

void Level201::Update() {
  float y = Input::acceleration().y;
  // Two thresholds, so a phone held level does not flicker between the two faces.
  if (y > 0.7f && !_rev) {
    _rev = true;
    Draw();
  } else if (y < -0.7f && _rev) {
    _rev = false;
    Draw();
  }
}

void Level201::Draw() {
  for (size_t k = 0; k < _images.size(); ++k) {
    if (!_images[k]) continue;
    _images[k]->SetSprite(!_rev ? normal_sprite : k == 2 ? rev2_sprite : rev_sprite);
  }
}

void Level201::Tap(size_t k) {
  if (k == 2 && _rev)
    Completion({});
  else
    ShowErrorWithMousePosition(false);
}

void Level201::Refresh() {
  LevelBasePage::Refresh();
  // _rev is kept, since it reflects the phone's position and not the player's progress.
  Draw();
}
