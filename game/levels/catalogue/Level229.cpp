/*
 * Releasing the cloud within a fixed range of x shows the rain, grows the water from nothing and
 * completes the level 0.3 seconds later. _cor marks that wait: it blocks a second drop, and
 * Refresh uses it to cancel the completion.
 */
#include "game/levels/catalogue/Level229.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level229)

void Level229::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("water", water);
  v("rain", rain);
  v("cloud", cloud);
  v("dragMoves", dragMoves);
}

void Level229::Start() {
  LevelBasePage::Start();
  if (water) {
    // Saved before any tween touches it, since CloudDropped grows the water to this scale and
    // Refresh restores it.
    _waterScale = water->transform()->localScale();
    water->gameObject()->SetActive(false);
  }
  if (rain) rain->gameObject()->SetActive(false);
  for (auto& d : dragMoves) {
    if (!d) continue;
    DragMoveEventTrigger* piece = d.get();
    piece->onEndDrag =
        CallbackSlot<PointerEventData&>::CallbackType([piece](PointerEventData&) { piece->Return2OriginPos(); });
  }
  if (cloud)
    cloud->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { CloudDropped(); });
}

void Level229::CloudDropped() {
  if (isLevelComplete || _cor != RoutineHandle{} || !cloud) return;
  // Both ends count: x = 30 rains, x = 31 does not. Height is not looked at.
  if (!RainsAt(cloud->transform()->localPosition().x)) return;
  if (rain) rain->gameObject()->SetActive(true);
  if (water) {
    water->gameObject()->SetActive(true);
    water->transform()->SetLocalScale({0, 0, 1});
    Tweens::Scale(water->transform(), _waterScale, 0.3f);
  }
  _cor = After(
      [this] {
        // Cleared so that a finished wait is not taken for a pending one.
        _cor = {};
        Completion({});
      },
      0.3f);
}

void Level229::Refresh() {
  LevelBasePage::Refresh();
  if (_cor != RoutineHandle{}) StopRoutine(_cor);
  _cor = {};
  if (water) {
    // The growth has to stop before the scale is restored, or it would go on overwriting it.
    Tweens::Kill(water->transform());
    water->transform()->SetLocalScale(_waterScale);
    water->gameObject()->SetActive(false);
  }
  if (rain) rain->gameObject()->SetActive(false);
  if (cloud) cloud->Return2OriginPos();
  for (auto& d : dragMoves)
    if (d) d->Return2OriginPos();
}
