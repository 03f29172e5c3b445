/*
 * Records where each picture starts, tests the first two after every drop, and puts all of them
 * back on Refresh. Other pictures can be dragged too, but their places never decide the win.
 */
#include "game/levels/catalogue/Level074.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level074)

void Level074::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
}

void Level074::Start() {
  LevelBasePage::Start();
  positons.clear();
  for (auto& img : images) {
    // A null picture still gets an entry, so that positons[i] keeps matching images[i] in Refresh.
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = img ? img->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    d->onDragEnd = CallbackSlot<>::CallbackType([this] { Test(); });
  }
}

void Level074::Test() {
  if (images.size() < 2 || !images[0] || !images[1] || isLevelComplete) return;
  RectTransform* a = images[0]->rectTransform();
  RectTransform* b = images[1]->rectTransform();
  // Overlap alone is not enough: x values of 100 and 109 pass, 100 and 110 do not. Both are local,
  // so the pictures need a common parent.
  if (RectTransformExtensions::IsRectTransformOverlap(a, b) &&
      std::fabs(a->localPosition().x - b->localPosition().x) < kMaxDx)
    CompletionWithMousePosition();
}

void Level074::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
}
