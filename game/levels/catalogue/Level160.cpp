/*
 * Waits for a seed to be dropped low enough, hides it and raises the tree at the same x until its
 * anchored y is 0. Completion follows when the tree has risen. Refresh sinks the tree by its own
 * height and shows the seed again.
 */
#include "game/levels/catalogue/Level160.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/DragMoveEventTrigger.h"

using namespace zn;

ZN_REGISTER(Level160)

void Level160::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("seedDM", seedDM);
  v("treeTrans", treeTrans);
  v("groundLine", groundLine);
}

void Level160::Start() {
  LevelBasePage::Start();
  Camera* cam = Camera::main();
  float h = cam ? RectTransformExtensions::ScreenHeight(float(cam->pixelWidth()), float(cam->pixelHeight())) : 1334;
  // The line lies 10 above the bottom edge of a screen centred on 0: a height of 1334 gives -657.
  groundLine = -(h / 2 - 10);
  if (seedDM) seedDM->onEndDrag = CallbackSlot<PointerEventData&>::CallbackType([this](PointerEventData&) { Planted(); });
}

void Level160::Planted() {
  RectTransform* seed = seedDM ? seedDM->rectTransform() : nullptr;
  // An inactive seed is already planted, so it can't start a second tree.
  if (!seed || !treeTrans || !seed->gameObject()->activeSelf() || seed->anchoredPosition().y > groundLine) return;
  seed->gameObject()->SetActive(false);
  treeTrans->SetAnchoredPosition({seed->anchoredPosition().x, treeTrans->anchoredPosition().y});
  Tweens::AnchorPosY(treeTrans.get(), 0, 1).OnComplete([this] { Completion({}); });
}

void Level160::Refresh() {
  LevelBasePage::Refresh();
  if (treeTrans) {
    // A tree still rising would undo the reset below.
    Tweens::Kill(treeTrans.get());
    treeTrans->SetAnchoredPosition({0, -treeTrans->sizeDelta.y});
  }
  if (seedDM) {
    seedDM->gameObject()->SetActive(true);
    // The seed stays where it lies: that spot is its home from now on.
    seedDM->RefreshOriginPos();
  }
}
