/*
 * Turns a finger sweep into a one-time lift of head, and a drop of boom outside the level's
 * rectangle into the win. Start connects the sweep gesture, stores the image positions and sets up
 * the drags; Refresh clears the sweep flag and restores those positions, and OnDestroy disconnects
 * the gesture.
 */
#include "game/levels/catalogue/Level096.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level096)

void Level096::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("touchCallBack", touchCallBack);
  v("isShowBoom", isShowBoom);
  v("images", images);
  v("head", head);
  v("boom", boom);
  v("positons", positons);
}

void Level096::Start() {
  LevelBasePage::Start();
  if (!touchCallBack) touchCallBack = GetComponent<FingureMoveIsPassingBy>();
  if (touchCallBack) touchCallBack->fingureMovePassByCallBack += Callback<GameObject*>::Bind(this, &Level096::OnSweep);
  positons.clear();
  for (size_t i = 0; i < images.size(); ++i) {
    Image* img = images[i].get();
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = img ? img->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    // The first two images answer clicks with an error but cannot be dragged.
    if (i < 2) d->enabelDrag = false;
  }
  if (DragMove* d = boom ? boom->GetComponent<DragMove>() : nullptr)
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { BombDropped(); });
}

void Level096::OnSweep(GameObject*) {
  // Later sweeps are ignored until Refresh clears the flag, so the lift starts once per try.
  if (isShowBoom) return;
  isShowBoom = true;
  if (head) Tweens::LocalMoveY(head->transform(), 200, 1);
}

// Out of the level's rectangle on either axis counts as thrown away.
void Level096::BombDropped() {
  if (!boom || !rectTransform) return;
  // The anchored position is measured against half the size, which treats it as an offset from the
  // centre. In a 1000 by 2000 rectangle, x = 501 wins and x = 500 does not.
  Vec2 p = boom->rectTransform()->anchoredPosition();
  Vec2 half = rectTransform->rect().size() * 0.5f;
  if (std::fabs(p.x) > half.x || std::fabs(p.y) > half.y) Completion({});
}

void Level096::OnDestroy() {
  // Must name the same object and method as the += in Start, or the gesture would keep a callback
  // into a destroyed level.
  if (touchCallBack) touchCallBack->fingureMovePassByCallBack -= Callback<GameObject*>::Bind(this, &Level096::OnSweep);
  LevelBasePage::OnDestroy();
}

void Level096::Refresh() {
  LevelBasePage::Refresh();
  isShowBoom = false;
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
}
