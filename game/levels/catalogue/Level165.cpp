/*
 * Runs a two-step puzzle: turn the device over, then drop tool_3 on babyHead. Update latches
 * triggerSleep and swaps the picture, and Cut requires that flag before it lets the hair fall and
 * completes the level. Dropping tool_1 or tool_2 counts as a mistake.
 */
#include "game/levels/catalogue/Level165.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level165)

void Level165::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mBaby_1", mBaby_1);
  v("mBaby_2", mBaby_2);
  v("mBaby_3", mBaby_3);
  v("babyHair", babyHair);
  v("babyHead", babyHead);
  v("tool_1", tool_1);
  v("tool_2", tool_2);
  v("tool_3", tool_3);
  v("hairDefPos", hairDefPos);
  v("triggerSleep", triggerSleep);
}

void Level165::Start() {
  LevelBasePage::Start();
  // Taken before a tween can move the hair, since both the fall and Refresh start from this
  // position.
  if (babyHair) hairDefPos = babyHair->localPosition();
  for (DragMove* t : {tool_1.get(), tool_2.get()})
    if (t) t->onDragEnd = CallbackSlot<>::CallbackType([this, t] { Wrong(t); });
  if (tool_3) tool_3->onDragEnd = CallbackSlot<>::CallbackType([this] { Cut(); });
}

void Level165::Update() {
  // Once set, the flag holds until Refresh, so the device may be turned back to use the tools.
  if (triggerSleep || Input::acceleration().z <= kFaceDown) return;
  triggerSleep = true;
  Show(2);
}

void Level165::Show(int look) {
  if (mBaby_1) mBaby_1->gameObject()->SetActive(look == 1);
  if (mBaby_2) mBaby_2->gameObject()->SetActive(look == 2);
  if (mBaby_3) mBaby_3->gameObject()->SetActive(look == 3);
}

void Level165::Wrong(DragMove* tool) {
  tool->Return2OriginPos();
  ShowError({});
}

void Level165::Cut() {
  if (!tool_3 || isLevelComplete) return;
  // The right tool is still a mistake if used too early or away from the head.
  if (!triggerSleep || !babyHead || !RectTransformExtensions::IsRectTransformOverlap(tool_3->rectTransform(), babyHead.get())) {
    Wrong(tool_3.get());
    return;
  }
  if (mBaby_2) mBaby_2->gameObject()->SetActive(false);
  if (mBaby_3) mBaby_3->gameObject()->SetActive(true);
  // Without hair there is no fall to wait for, so the level completes at once.
  if (!babyHair) {
    Completion({});
    return;
  }
  Tweens::LocalRotate(babyHair.get(), {0, 0, -180}, 1);
  // Completion hangs on this tween alone; the rotation takes the same second.
  Tweens::LocalMove(babyHair.get(), hairDefPos + Vec3{10, -300, 0}, 1).OnComplete([this] { Completion({}); });
}

void Level165::Refresh() {
  LevelBasePage::Refresh();
  if (babyHair) {
    // Stop a running fall before resetting the hair, or the tween would go on moving it.
    Tweens::Kill(babyHair.get());
    babyHair->SetLocalPosition(hairDefPos);
    babyHair->SetLocalEulerAngles({0, 0, 0});
  }
  triggerSleep = false;
  Show(1);
}
