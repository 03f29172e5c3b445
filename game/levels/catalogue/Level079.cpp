/*
 * Slides the photo and envelope up when the device turns upside down and back home when it is
 * upright again. Update polls the orientation, and _isDown makes each turn act once. Tapping the
 * photo wins; tapping the envelope is an error.
 */
#include "game/levels/catalogue/Level079.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level079)

void Level079::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("photo", photo);
  v("xinfeng", xinfeng);
  v("_photoPos", _photoPos);
  v("_xinfenPos", _xinfenPos);
  v("_isDown", _isDown);
}

void Level079::Start() {
  LevelBasePage::Start();
  // Both home positions must be read before Refresh runs below, because it places the objects
  // there.
  if (photo) _photoPos = photo->transform()->localPosition();
  if (xinfeng) _xinfenPos = xinfeng->transform()->localPosition();
  if (xinfeng) xinfeng->onClick = CallbackSlot<>::CallbackType([this] { ShowError({}); });
  if (photo) photo->onClick.AddListener(Callback<>([this] { Completion({}); }));
  Refresh();
}

void Level079::Update() {
  if (!photo || !xinfeng) return;
  const DeviceOrientation o = Input::deviceOrientation();
  Transform* p = photo->transform();
  Transform* e = xinfeng->transform();
  // A held envelope stays under the finger.
  const bool held = xinfeng->isPressing();
  // Other orientations, such as landscape, match neither branch and leave everything as it is.
  if ((o == DeviceOrientation::PortraitUpsideDown || Input::GetKeyDown(KeyCode::Q)) && !_isDown) {
    _isDown = true;
    // A quick turn back would otherwise leave two tweens pulling at one transform.
    Tweens::Kill(p);
    Tweens::Kill(e);
    photo->gameObject()->SetActive(true);
    Tweens::LocalMoveY(p, p->localPosition().y + kSlide, 0.5f);
    if (!held) Tweens::LocalMoveY(e, e->localPosition().y + kSlide, 0.5f);
  } else if ((o == DeviceOrientation::Portrait || Input::GetKeyDown(KeyCode::W)) && _isDown) {
    _isDown = false;
    Tweens::Kill(p);
    Tweens::Kill(e);
    // The way back aims at the stored position, so it ends at home even if the upward slide was
    // cut short.
    Tweens::LocalMove(p, _photoPos, 0.5f);
    if (!held) Tweens::LocalMove(e, _xinfenPos, 0.5f);
  }
}

void Level079::Refresh() {
  LevelBasePage::Refresh();
  _isDown = false;
  if (xinfeng) {
    Tweens::Kill(xinfeng->transform());
    xinfeng->transform()->SetLocalPosition(_xinfenPos);
  }
  if (photo) {
    Tweens::Kill(photo->transform());
    photo->transform()->SetLocalPosition(_photoPos);
    photo->gameObject()->SetActive(false);
  }
}
