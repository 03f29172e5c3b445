/*
 * Counts the taps on the stone: those below _maxClickTime show one crack after another, and the
 * one that reaches it hides the stone, plays mStoneAni and takes the barrier out of the car's
 * barrierX. Dropping the car at or beyond carAimMin completes the level. Refresh() brings back the
 * stone, the barrier and the count.
 */
#include "game/levels/catalogue/Level196.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "game/levels/common/Barriers.h"

using namespace zn;

ZN_REGISTER(Level196)

void Level196::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("car", car);
  v("stoneBtn", stoneBtn);
  v("mStoneAni", mStoneAni);
  v("fissureImg", fissureImg);
  v("fissureSprites", fissureSprites);
  v("barrier", barrier);
  v("carAimMin", carAimMin);
  v("_clickTime", _clickTime);
  v("_maxClickTime", _maxClickTime);
}

void Level196::Start() {
  LevelBasePage::Start();
  ShowCrack(0, false);
  if (fissureImg) fissureImg->gameObject()->SetActive(false);
  if (stoneBtn) stoneBtn->onClick.AddListener(Callback<>([this] { TapStone(); }));
  if (car)
    car->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) {
      if (car->transform()->localPosition().x >= carAimMin) Completion({});
    });
}

void Level196::ShowCrack(int k, bool nativeSize) {
  // An index outside the list keeps the last sprite, so _maxClickTime may be larger than the
  // number of cracks needs.
  if (!fissureImg || k < 0 || k >= int(fissureSprites.size())) return;
  fissureImg->SetSprite(fissureSprites[k]);
  if (nativeSize) fissureImg->SetNativeSize();
}

void Level196::TapStone() {
  ++_clickTime;
  if (_clickTime < _maxClickTime) {
    if (fissureImg) fissureImg->gameObject()->SetActive(true);
    // Tap 1 shows sprite 0. With a maximum of 4, taps 1 to 3 show sprites 0 to 2 and tap 4 breaks
    // the stone.
    ShowCrack(_clickTime - 1, true);
    return;
  }
  // Taps beyond the maximum are counted but do nothing, so the break runs once per round.
  if (_clickTime > _maxClickTime) return;
  if (stoneBtn) stoneBtn->gameObject()->SetActive(false);
  if (fissureImg) fissureImg->gameObject()->SetActive(false);
  if (mStoneAni) mStoneAni->Play();
  if (car) barriers::Remove(car->barrierX, barrier);
}

void Level196::Refresh() {
  LevelBasePage::Refresh();
  if (car) {
    car->Return2OriginPos();
    barriers::Restore(car->barrierX, barrier);
  }
  if (stoneBtn) stoneBtn->gameObject()->SetActive(true);
  ShowCrack(0, true);
  if (fissureImg) fissureImg->gameObject()->SetActive(false);
  // Without this the count would stay at the maximum and the restored stone could not be broken
  // again.
  _clickTime = 0;
}
