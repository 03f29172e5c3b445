/*
 * Completes when the first picture is dropped overlapping the second. The other pictures that have
 * a DragMove are locked in Start, and their onDragBegin slides the second one aside. positons
 * holds the starting places, index for index with images, so that Refresh can put them back.
 */
#include "game/levels/catalogue/Level162.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level162)

void Level162::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
}

void Level162::Start() {
  LevelBasePage::Start();
  positons.clear();
  for (auto& img : images) positons.push_back(img ? img->transform()->localPosition() : Vec3{});
  for (size_t i = 0; i < images.size(); ++i) {
    DragMove* d = images[i] ? images[i]->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    if (i == 0) {
      d->onDragEnd = CallbackSlot<>::CallbackType([this] {
        if (images.size() > 1 && images[0] && images[1] &&
            RectTransformExtensions::IsRectTransformOverlap(images[0]->rectTransform(), images[1]->rectTransform()))
          CompletionWithMousePosition();
      });
      continue;
    }
    d->SetEnabelDrag(false);
    d->onDragBegin = CallbackSlot<>::CallbackType([this] {
      if (images.size() < 2 || !images[1]) return;
      Transform* t = images[1]->transform();
      // The target is relative to where the picture is now, so finished nudges add up: two of them
      // shift it by 240 in x and 100 in y.
      Tweens::LocalMove(t, t->localPosition() + Vec3{120, 50, 0}, 0.5f).SetEase(Ease::OutQuart);
    });
  }
}

void Level162::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) {
      // Stops a running nudge, which would otherwise carry the picture away from its restored
      // place.
      Tweens::Kill(images[i]->transform());
      images[i]->transform()->SetLocalPosition(positons[i]);
    }
}
