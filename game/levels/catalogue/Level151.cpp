/*
 * Turns repeated sideways swipes into a downward travel of blub, and completes once it is far
 * enough from org. Start puts the unlit picture where the lit one stands, so that Light can switch
 * between them in place.
 */
#include "game/levels/catalogue/Level151.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level151)

void Level151::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("blubOff", blubOff);
  v("blubOpen", blubOpen);
  v("blub", blub);
  v("org", org);
}

void Level151::Start() {
  LevelBasePage::Start();
  if (!blub) return;
  org = blub->transform()->localPosition();
  if (blubOff && blubOpen) blubOff->transform()->SetLocalPosition(blubOpen->transform()->localPosition());
  Light(true);
  blub->onSwipeRepeat = CallbackSlot<SwipeDirection>::CallbackType([this](SwipeDirection d) { OnSwipeStep(d); });
}

// Swipes other than left and right leave the height alone. With org.y at 0, 34 sideways steps
// reach -17, which is not yet more than kOut, and the 35th at -17.5 frees the bulb. out_ then
// ignores swipes during the half second before Completion.
void Level151::OnSwipeStep(SwipeDirection dir) {
  if (!blub || out_) return;
  Transform* t = blub->transform();
  if (dir == SwipeDirection::Left || dir == SwipeDirection::Right) {
    Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, p.y - kStep, p.z});
  }
  if (std::fabs(t->localPosition().y - org.y) <= kOut) return;
  out_ = true;
  Light(false);
  After([this] { Completion({}); }, 0.5f);
}

void Level151::Light(bool on) {
  if (blubOpen) blubOpen->SetActive(on);
  if (blubOff) blubOff->SetActive(!on);
}

void Level151::Refresh() {
  LevelBasePage::Refresh();
  Light(true);
  out_ = false;
  if (blub) blub->transform()->SetLocalPosition(org);
}
