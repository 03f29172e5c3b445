/*
 * Lets a shake slide picture 2 upward, then checks at the end of each drag whether pictures 0 and
 * 2 overlap. On an overlap, picture 3 takes the place of picture 2, pictures 0 and 3 slide to
 * their final places, and the level completes. Start stores the local positions that Refresh puts
 * back.
 */
#include "game/levels/catalogue/Level122.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"

using namespace zn;

ZN_REGISTER(Level122)

void Level122::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("shake", shake);
  v("positons", positons);
}

DragMove* Level122::Drag(size_t i) const {
  return i < images.size() && images[i] ? images[i]->GetComponent<DragMove>() : nullptr;
}

void Level122::Start() {
  LevelBasePage::Start();
  // The handlers are attached only past this check, so OverlapTest can index the first four
  // pictures without testing the size.
  if (images.size() < 4 || !images[3]) return;
  images[3]->gameObject()->SetActive(false);
  positons.clear();
  // A null picture still gets an entry, which keeps positons in step with images by index.
  for (auto& im : images) positons.push_back(im ? im->transform()->localPosition() : Vec3{});
  for (size_t i = 0; i < 3; ++i) {
    DragMove* d = Drag(i);
    if (!d) continue;
    d->onClick += Callback<>([this] { ShowErrorWithMousePosition(false); });
    d->onDragEnd += Callback<>([this] { OverlapTest(); });
  }
  // Picture 0 stays put as the target, though a click on it still shows the error.
  if (DragMove* d0 = Drag(0)) d0->enabelDrag = false;
  if (shake)
    shake->shakeAction += Callback<>([this] {
      if (images[2]) Tweens::LocalMoveY(images[2]->transform(), 100, 0.5f).SetEase(Ease::OutQuart);
    });
}

void Level122::OverlapTest() {
  if (merging_ || isLevelComplete || !images[0] || !images[2] || !images[3]) return;
  if (!RectTransformExtensions::IsRectTransformOverlap(images[0]->rectTransform(), images[2]->rectTransform())) return;
  // Set before the slides begin, so another drag ending during the 0.8 seconds can't start the
  // merge twice.
  merging_ = true;
  images[2]->gameObject()->SetActive(false);
  images[3]->gameObject()->SetActive(true);
  Tweens::LocalMoveX(images[3]->transform(), -228, 0.8f).SetEase(Ease::OutQuart);
  Tweens::LocalMoveX(images[0]->transform(), -380, 0.8f).SetEase(Ease::OutQuart).OnComplete([this] {
    merging_ = false;
    Completion({});
  });
}

void Level122::Refresh() {
  LevelBasePage::Refresh();
  merging_ = false;
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i) {
    if (!images[i]) continue;
    Tweens::Kill(images[i]->transform());
    images[i]->transform()->SetLocalPosition(positons[i]);
  }
  if (images.size() >= 4 && images[2] && images[3]) {
    images[2]->gameObject()->SetActive(true);
    images[3]->gameObject()->SetActive(false);
  }
}
