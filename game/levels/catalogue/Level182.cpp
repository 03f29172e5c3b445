/*
 * Letting go of the cloud inside an x range starts the bridge moving, and the barrier is taken out
 * of the car's barrierX only when that move has ended. Letting go of the car at or beyond
 * carAimMin completes the level.
 */
#include "game/levels/catalogue/Level182.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/Barriers.h"

using namespace zn;

ZN_REGISTER(Level182)

void Level182::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("car", car);
  v("cloud", cloud);
  v("bridge", bridge);
  v("barrier", barrier);
  v("carAimMin", carAimMin);
  v("cloudXMin", cloudXMin);
  v("cloudXMax", cloudXMax);
  v("_isBridgeMove", _isBridgeMove);
}

void Level182::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  if (car)
    car->onEndDrag = Slot([this](PointerEventData&) {
      if (car->transform()->localPosition().x >= carAimMin) Completion({});
    });
  if (cloud)
    cloud->onEndDrag = Slot([this](PointerEventData&) {
      if (_isBridgeMove || !bridge) return;
      float x = cloud->transform()->localPosition().x;
      if (x < cloudXMin || x > cloudXMax) return;
      // Set before the tween starts, so a second drop of the cloud cannot start another move;
      // Refresh clears it.
      _isBridgeMove = true;
      Tweens::LocalMoveY(bridge->transform(), -296, 0.3f).OnComplete([this] {
        if (car) barriers::Remove(car->barrierX, barrier);
      });
    });
}

void Level182::Refresh() {
  LevelBasePage::Refresh();
  if (bridge) {
    // A move still running would go on pulling the bridge to -296 after the reset and then remove
    // the barrier that is restored below.
    Tweens::Kill(bridge->transform());
    bridge->Return2OriginPos();
  }
  if (car) {
    car->Return2OriginPos();
    barriers::Restore(car->barrierX, barrier);
  }
  if (cloud) cloud->Return2OriginPos();
  _isBridgeMove = false;
}
