/*
 * Flies a dart to the right, frame by frame, after the shot button sets _isShot. Update tests for
 * a hit first, then moves the dart, and counts a miss once it passes kMissX. Refresh puts dart,
 * balloon and picture back for the next try.
 */
#include "game/levels/catalogue/Level218.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level218)

void Level218::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("shotButton", shotButton);
  v("qiqiu1", qiqiu1);
  v("qiqiu2", qiqiu2);
  v("qiu", qiu);
  v("biao", biao);
  v("_isShot", _isShot);
}

void Level218::Start() {
  LevelBasePage::Start();
  if (shotButton) shotButton->onClick.AddListener(Callback<>([this] { _isShot = true; }));
}

void Level218::Update() {
  if (!_isShot || isLevelComplete || !biao || !qiu) return;
  Transform* dart = biao->transform();
  const Vec3 d = dart->localPosition();
  // Both positions are local, so the dart and the balloon must sit in the same parent space for
  // the distance to mean anything.
  if (Vec3::Distance(d, qiu->transform()->localPosition()) < kHitDistance) {
    if (auto* img = qiu->gameObject()->GetComponent<Image>()) img->SetSprite(qiqiu2);
    biao->gameObject()->SetActive(false);
    Completion({});
    return;
  }
  // Scaled by frame time to keep the speed at 375 units a second: a frame of 0.02 s moves the dart
  // 7.5 units.
  dart->SetLocalPosition(d + Vec3{kSpeed * Time::deltaTime, 0, 0});
  if (dart->localPosition().x > kMissX) {
    _isShot = false;
    ShowError({});
    Refresh();
  }
}

void Level218::Refresh() {
  LevelBasePage::Refresh();
  _isShot = false;
  if (biao) {
    biao->Return2OriginPos();
    biao->gameObject()->SetActive(true);
  }
  if (qiu) {
    qiu->Refresh();
    if (auto* img = qiu->gameObject()->GetComponent<Image>()) img->SetSprite(qiqiu1);
  }
}
