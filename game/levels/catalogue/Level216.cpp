/*
 * Turns the sheep's distance from a centre line into a rope tilt, a picture and, when it is too
 * great, a fall. The centre is the x where san stood at Start. Each button press goes through
 * Step, which shifts the sheep and has Balance judge the new place. The end of a drag on san leads
 * to the win after a one-second wait.
 */
#include "game/levels/catalogue/Level216.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level216)

void Level216::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("image1", image1);
  v("image2", image2);
  v("imageOk", imageOk);
  v("lineTransform", lineTransform);
  v("yangImage", yangImage);
  v("leftButton", leftButton);
  v("rightButton", rightButton);
  v("san", san);
  v("_sanx", _sanx);
}

float Level216::RopeAngle(float a) {
  // Small leans snap outwards to 2 degrees: 1.5 gives 2, -0.5 gives -2, and exactly 0 also gives
  // -2. A lean of 5 passes unchanged.
  if (a > -2 && a < 2) return a > 0 ? 2 : -2;
  return a;
}

void Level216::Start() {
  LevelBasePage::Start();
  if (san) _sanx = san->transform()->localPosition().x;
  if (leftButton) leftButton->onClick.AddListener(Callback<>([this] { Step(-10); }));
  if (rightButton) rightButton->onClick.AddListener(Callback<>([this] { Step(10); }));
  if (san)
    san->onDragEnd = CallbackSlot<>::CallbackType([this] {
      if (isLevelComplete) return;
      After(
          [this] {
            if (yangImage) yangImage->SetSprite(imageOk);
            if (lineTransform) lineTransform->SetLocalEulerAngles({0, 0, 0});
            Completion({});
          },
          1);
    });
  Balance();
}

void Level216::Step(float dx) {
  if (isLevelComplete || !yangImage) return;
  Transform* t = yangImage->transform();
  t->SetLocalPosition(t->localPosition() + Vec3{dx, 0, 0});
  Balance();
}

void Level216::Balance() {
  if (!yangImage || isLevelComplete) return;
  const float x = yangImage->transform()->localPosition().x;
  const float a = (_sanx - x) / 10;
  // One degree of lean stands for 10 units, so from the centre the tenth step of 10 the same way
  // reaches 100 and falls.
  if (std::fabs(_sanx - x) >= 100) {
    ShowError({});
    After([this] { Refresh(); }, 0.5f);
    return;
  }
  if (lineTransform) lineTransform->SetLocalEulerAngles({0, 0, RopeAngle(a)});
  // With the centre at 0, a sheep at x = 30 leans -3 and shows image1, while x = -30 leans 3 and
  // shows image2.
  yangImage->SetSprite(a > 0 ? image2 : image1);
}

void Level216::Refresh() {
  LevelBasePage::Refresh();
  if (yangImage) {
    yangImage->SetSprite(image1);
    Vec3 p = yangImage->transform()->localPosition();
    yangImage->transform()->SetLocalPosition({_sanx, p.y, 0});
  }
  if (san) san->Return2OriginPos();
  // The sheep is back on the centre line, so this sets the rope to -2 degrees.
  Balance();
}
