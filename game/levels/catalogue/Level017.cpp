/*
 * Checks where the bird is dropped. Over the water it glides to the answer place and completes the
 * level; anywhere else it glides back to where it was in Awake and an error shows. Both results
 * wait for the end of the half-second move.
 */
#include "game/levels/catalogue/Level017.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level017)

void Level017::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bird", bird);
  v("answerPos", answerPos);
  v("_orgVector3", _orgVector3);
  v("water", water);
}

void Level017::Awake() {
  LevelBasePage::Awake();
  if (!bird) return;
  _orgVector3 = bird->transform()->localPosition();
  bird->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
}

void Level017::Test() {
  auto* birdRect = bird->rectTransform();
  auto* waterRect = water && water->isRect() ? static_cast<RectTransform*>(water.get()) : nullptr;
  Transform* t = bird->transform();
  if (birdRect && waterRect && RectTransformExtensions::IsRectTransformOverlap(birdRect, waterRect)) {
    // Without an answer place the bird stays where it was dropped, and completion still follows.
    Vec3 to = answerPos ? answerPos->localPosition() : t->localPosition();
    Tweens::LocalMove(t, to, 0.5f).OnComplete([this] { Completion({}); });
  } else {
    Tweens::LocalMove(t, _orgVector3, 0.5f).OnComplete([this] { ShowError({}); });
  }
}
