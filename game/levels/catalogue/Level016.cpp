/*
 * Switches a typed-answer level from day to night when the sun is dropped outside the sky. Awake
 * records the sun's place and hooks its drag end; SetNight changes the background and the stars
 * together with night_, and Ok passes an answer to the base check only while night_ is set.
 */
#include "game/levels/catalogue/Level016.h"

#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level016)

void Level016::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("showBefore", showBefore);
  v("showAfter", showAfter);
  v("heirPos", heirPos);
  v("bg", bg);
  v("heir", heir);
  v("stars", stars);
}

void Level016::Awake() {
  InputNumLevel::Awake();
  SetNight(false);
  if (!heir) return;
  heirPos = heir->transform()->localPosition();
  heir->onDragEnd = CallbackSlot<>::CallbackType([this] {
    // Night stays once it has come, even if the sun is dragged back; only Refresh returns to day.
    if (!night_ && Vec3::Distance(heir->transform()->localPosition(), heirPos) >= 30 && SunOutOfSky()) SetNight(true);
  });
}

bool Level016::SunOutOfSky() const {
  if (!heir || !bg) return false;
  auto box = [](Transform* t) {
    auto* r = static_cast<RectTransform*>(t);
    Rect local = r->rect();
    Vec3 p = t->localPosition();
    return Rect{p.x + local.x, p.y + local.y, local.width, local.height};
  };
  Transform* sun = heir->transform();
  Transform* sky = bg->transform();
  // Local positions can be compared only between siblings, so other layouts count as not out of
  // the sky.
  if (!sun->isRect() || !sky->isRect() || sun->parent() != sky->parent()) return false;
  Rect s = box(sun), k = box(sky);
  // Touching edges already count as apart: with a sky from -300 to 300, a sun 100 wide centred at
  // 350 starts at 300 and is out.
  bool apart = s.xMax() <= k.x || s.x >= k.xMax() || s.yMax() <= k.y || s.y >= k.yMax();
  return apart;
}

void Level016::SetNight(bool night) {
  night_ = night;
  if (bg) bg->SetSprite(night ? showAfter : showBefore);
  for (auto& star : stars)
    if (star) star->SetActive(night);
}

void Level016::Ok() {
  if (!night_) {  // nothing to count by day
    ShowError({});
    return;
  }
  InputNumLevel::Ok();
}

void Level016::Refresh() {
  InputNumLevel::Refresh();
  if (heir) heir->transform()->SetLocalPosition(heirPos);
  SetNight(false);
}
