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
}

void Level016::Awake() {
  InputNumLevel::Awake();
  if (!heir) return;
  heirPos = heir->transform()->localPosition();
  heir->onDragEnd = CallbackSlot<>::CallbackType([this] {
    if (bg && Vec3::Distance(heir->transform()->localPosition(), heirPos) >= 30) bg->SetSprite(showAfter);
  });
}

void Level016::Refresh() {
  InputNumLevel::Refresh();
  if (bg) bg->SetSprite(showBefore);
  if (heir) heir->transform()->SetLocalPosition(heirPos);
}
