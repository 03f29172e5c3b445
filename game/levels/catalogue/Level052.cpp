/*
 * Keeps two cars disX apart while either is dragged. The drag callbacks record the moving car in
 * driver_, and LateUpdate calls Follow to place the other one from it. Releasing leftCar with its
 * x between aimMin and aimMax completes the level; Refresh sends both cars back.
 */
#include "game/levels/catalogue/Level052.h"

#include "engine/core/Transform.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level052)

void Level052::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("disX", disX);
  v("aimMin", aimMin);
  v("aimMax", aimMax);
  v("rightCar", rightCar);
  v("leftCar", leftCar);
}

void Level052::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  for (LimitDragMoveEventTrigger* car : {rightCar.get(), leftCar.get()}) {
    if (!car) continue;
    car->onDrag = Slot([this, car](PointerEventData&) {
      Follow(car);
      driver_ = car;
    });
    RectTransform* r = car->rectTransform();
    // Each car bobs 12 units down and back without end. Follow copies x alone, so it leaves this
    // movement undisturbed.
    if (r) Tweens::AnchorPosY(r, r->anchoredPosition().y - 12, 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  if (rightCar) rightCar->onEndDrag = Slot([this](PointerEventData&) {
    Follow(rightCar.get());
    driver_ = nullptr;
  });
  if (leftCar)
    leftCar->onEndDrag = Slot([this](PointerEventData&) {
      Follow(leftCar.get());
      // The last Follow runs before the driver is cleared, so the gap is right at the moment of
      // release.
      driver_ = nullptr;
      if (Parked()) Completion({});
    });
}

void Level052::Follow(LimitDragMoveEventTrigger* driver) {
  if (!rightCar || !leftCar || !driver) return;
  // The drag step raises onDrag before the car moves; following again here keeps the gap exact.
  Transform* other = driver == rightCar.get() ? leftCar->transform() : rightCar->transform();
  // With disX at 750, a right car at x = 500 puts the left one at -250, and a left car at -250
  // puts the right one at 500.
  float x = driver->transform()->localPosition().x + (driver == rightCar.get() ? -disX : disX);
  Vec3 p = other->localPosition();
  p.x = x;
  other->SetLocalPosition(p);
}

void Level052::LateUpdate() {
  if (driver_) Follow(driver_);
}

bool Level052::Parked() const {
  if (!leftCar) return false;
  float x = leftCar->transform()->localPosition().x;
  return aimMin <= x && x <= aimMax;
}

void Level052::Refresh() {
  LevelBasePage::Refresh();
  driver_ = nullptr;
  if (rightCar) rightCar->Return2OriginPos();
  if (leftCar) leftCar->Return2OriginPos();
}
