/*
 * The first shake completes the level, swaps the standing bucket for the fallen one and shrinks
 * the fire to nothing. Start hides the fallen bucket and hangs the handler on the Shake component.
 */
#include "game/levels/catalogue/Level228.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level228)

void Level228::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("fire", fire);
  v("bucket", bucket);
  v("bucketFall", bucketFall);
  v("_shake", _shake);
}

void Level228::Start() {
  LevelBasePage::Start();
  if (bucketFall) bucketFall->gameObject()->SetActive(false);
  // Looked up on the level's own object, replacing whatever the field visitor put in _shake.
  _shake = gameObject()->GetComponent<Shake>();
  if (!_shake) return;
  _shake->shakeAction = CallbackSlot<>::CallbackType([this] {
    if (isLevelComplete) return;
    Completion({});
    if (bucket) bucket->gameObject()->SetActive(false);
    if (bucketFall) bucketFall->gameObject()->SetActive(true);
    if (fire) Tweens::Scale(fire->transform(), 0, 0.3f);
  });
}
