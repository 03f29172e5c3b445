/*
 * Runs a two-step drag puzzle on images[0], the lock, and images[1], the key. Each drop calls
 * Test: the first that leaves them apart sets theKeyIsShow, and a later one that brings them
 * together opens the lock and wins.
 */
#include "game/levels/catalogue/Level080.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level080)

void Level080::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
  v("sprite", sprite);
  v("theKeyIsShow", theKeyIsShow);
}

void Level080::Start() {
  LevelBasePage::Start();
  positons.clear();
  // Saved before a win can replace it, so that Refresh can show the closed lock again.
  if (!images.empty() && images[0]) lockSprite_ = images[0]->sprite;
  for (auto& img : images) {
    // Null pictures get an entry too, which keeps both lists aligned by index.
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = img ? img->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
  }
}

void Level080::Test() {
  if (images.size() < 2 || !images[0] || !images[1] || isLevelComplete) return;
  Image* lock = images[0].get();
  Image* key = images[1].get();
  const bool overlap = RectTransformExtensions::IsRectTransformOverlap(lock->rectTransform(), key->rectTransform());
  if (!theKeyIsShow) {
    // The key starts under the lock, so an overlap must not win until the two have been apart
    // once.
    if (overlap) return;
    theKeyIsShow = true;
    key->transform()->SetAsLastSibling();
    return;
  }
  if (!overlap) return;
  lock->SetSprite(sprite);
  lock->transform()->SetAsLastSibling();
  CompletionWithMousePosition();
}

void Level080::Refresh() {
  LevelBasePage::Refresh();
  // The double bound also covers a positons list shorter than images.
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
  theKeyIsShow = false;
  // The lock is drawn over the key again, closed.
  if (images.size() >= 2 && images[0] && images[1]) {
    images[0]->SetSprite(lockSprite_);
    images[1]->transform()->SetSiblingIndex(images[0]->transform()->GetSiblingIndex());
  }
}
