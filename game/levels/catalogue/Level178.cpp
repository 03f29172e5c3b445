/*
 * Counts heavy drops of the stone until the bridge gives way and the car can pass. The drag
 * handlers note whether the stone was lifted high enough, StoneDropped lets it fall, and Hit
 * counts the strike. The third strike lowers the bridge and then removes barrier from the car's
 * limits. Refresh has to undo all of it, including that removal.
 */
#include "game/levels/catalogue/Level178.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level178)

void Level178::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("car", car);
  v("stone", stone);
  v("bridge", bridge);
  v("barrier", barrier);
  v("carAimMin", carAimMin);
  v("_strikeTime", _strikeTime);
  v("theStoneDragTriggerHit", theStoneDragTriggerHit);
  v("stoneDefPos", stoneDefPos);
}

void Level178::Start() {
  LevelBasePage::Start();
  using Slot = CallbackSlot<PointerEventData&>::CallbackType;
  // The bridge is moved by tweens alone, not by the player.
  if (bridge) bridge->enableDragMove = false;
  if (car)
    car->onEndDrag = Slot([this](PointerEventData&) {
      if (car->transform()->localPosition().x >= carAimMin) Completion({});
    });
  if (!stone) return;
  stoneDefPos = stone->transform()->localPosition();
  stone->onBeginDrag = Slot([this](PointerEventData&) {
    // Catching the stone in mid-fall stops the fall, so it does not fight the new drag.
    _stoneDownTween.Kill();
    theStoneDragTriggerHit = false;
  });
  stone->onDrag = Slot([this](PointerEventData&) {
    // The flag stays set for the whole drag: a stone lifted to -150 and released at -200 still
    // counts.
    if (stone->transform()->localPosition().y >= kHighEnough) theStoneDragTriggerHit = true;
  });
  stone->onEndDrag = Slot([this](PointerEventData&) { StoneDropped(); });
}

void Level178::StoneDropped() {
  if (!stone->enableDragMove) return;
  Transform* t = stone->transform();
  bool high = theStoneDragTriggerHit;
  // Above its rest position the stone has to fall first, and the hit comes at landing; otherwise a
  // high lift counts at once.
  if (t->localPosition().y > stoneDefPos.y) {
    _stoneDownTween = Tweens::LocalMove(t, stoneDefPos, 0.3f);
    if (high) _stoneDownTween.SetEase(Ease::InQuad).OnComplete([this] { Hit(); });
    return;
  }
  if (high) Hit();
}

void Level178::Hit() {
  ++_strikeTime;
  ShowBridge(_strikeTime);
  // The first two strikes just change the bridge's look.
  if (_strikeTime != 3) return;
  stone->enableDragMove = false;
  Transform* s = stone->transform();
  Tweens::LocalMoveY(s, -345.3f, 0.3f);
  if (!bridge) return;
  Tweens::LocalMoveY(bridge->transform(), -420, 0.3f).OnComplete([this] {
    // The way opens once the bridge is down, not at the moment of impact.
    if (car) std::erase(car->barrierX, barrier);
  });
}

void Level178::ShowBridge(int stage) {
  if (!bridge) return;
  if (Image* own = bridge->GetComponent<Image>()) own->SetEnabled(stage == 0);
  Transform* b = bridge->transform();
  // Stage 0 shows the bridge's own image, 1 the first child, 2 and above the second, so the third
  // strike keeps the second child's look.
  if (b->childCount() > 0) b->GetChild(0)->gameObject()->SetActive(stage == 1);
  if (b->childCount() > 1) b->GetChild(1)->gameObject()->SetActive(stage >= 2);
}

void Level178::Refresh() {
  LevelBasePage::Refresh();
  ShowBridge(0);
  _stoneDownTween.Kill();
  if (car) {
    Tweens::Kill(car->transform());
    car->Return2OriginPos();
    // Added back only if missing, or repeated resets would pile up duplicates.
    if (std::find(car->barrierX.begin(), car->barrierX.end(), barrier) == car->barrierX.end())
      car->barrierX.push_back(barrier);
  }
  if (stone) {
    // The sinking tween from the third strike is separate from _stoneDownTween and has to be
    // stopped too.
    Tweens::Kill(stone->transform());
    stone->Return2OriginPos();
    stone->enableDragMove = true;
  }
  if (bridge) {
    Tweens::Kill(bridge->transform());
    bridge->Return2OriginPos();
  }
  _strikeTime = 0;
  theStoneDragTriggerHit = false;
}
