/*
 * Hides two tools until a finger sweep slides them out, then lets each clean one mess. OnSweep
 * moves left and right and enables their drags; drops run CleaningTest, which marks leftClean and
 * rightClean and wins when both are set. Refresh brings the tools back and asks for a new sweep,
 * while OnDestroy releases the gesture callback taken in Start.
 */
#include "game/levels/catalogue/Level102.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/ext/MathExtension.h"
#include "game/interaction/EventCallBack.h"
#include "game/interaction/Gestures.h"

using namespace zn;

ZN_REGISTER(Level102)

namespace {
DragMove* DragOf(Image* img) { return img ? img->GetComponent<DragMove>() : nullptr; }
// Inactive images never overlap, which is what keeps a used tool from cleaning again.
bool Overlap(Image* a, Image* b) {
  return a && b && a->gameObject()->activeSelf() && b->gameObject()->activeSelf() &&
         RectTransformExtensions::IsRectTransformOverlap(a->rectTransform(), b->rectTransform());
}
}  // namespace

void Level102::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("touchCallBack", touchCallBack);
  v("isShow", isShow);
  v("images", images);
  v("left", left);
  v("right", right);
  v("rightarea", rightarea);
  v("leftArea", leftArea);
  v("leftCleanImg", leftCleanImg);
  v("rightCleanImg", rightCleanImg);
  v("positons", positons);
  v("leftClean", leftClean);
  v("rightClean", rightClean);
}

void Level102::Start() {
  LevelBasePage::Start();
  if (!touchCallBack) touchCallBack = GetComponent<FingureMoveIsPassingBy>();
  if (touchCallBack) touchCallBack->fingureMovePassByCallBack += Callback<GameObject*>::Bind(this, &Level102::OnSweep);
  positons.clear();
  for (size_t i = 0; i < images.size(); ++i) {
    Image* img = images[i].get();
    positons.push_back(img ? img->transform()->localPosition() : Vec3{});
    DragMove* d = DragOf(img);
    if (!d) continue;
    d->enabelDrag = false;
    d->onClick = CallbackSlot<>::CallbackType([this] { ShowErrorWithMousePosition(false); });
    // Only entries from index 3 on test for cleaning, so the two tools have to sit there in the
    // list.
    if (i >= 3) d->onDragEnd = CallbackSlot<>::CallbackType([this] { CleaningTest(); });
  }
}

void Level102::OnSweep(GameObject*) {
  if (isShow) return;
  isShow = true;
  if (left) Tweens::LocalMoveX(left->transform(), 100, 0.5f);
  if (right) Tweens::LocalMoveX(right->transform(), -100, 0.5f);
  if (DragMove* d = DragOf(left.get())) d->enabelDrag = true;
  if (DragMove* d = DragOf(right.get())) d->enabelDrag = true;
}

// Either tool cleans either mess; the tool is used up.
void Level102::CleaningTest() {
  // Cleans one area with the first tool that touches it, left before right. A finished area
  // returns early, so it cannot use up the second tool.
  auto clean = [this](bool& done, Image* area, size_t picture, const std::shared_ptr<Sprite>& look) {
    if (done) return;
    Image* tool = Overlap(area, left.get()) ? left.get() : Overlap(area, right.get()) ? right.get() : nullptr;
    if (!tool) return;
    if (picture < images.size() && images[picture]) images[picture]->SetSprite(look);
    done = true;
    tool->gameObject()->SetActive(false);
  };
  // A tool lying over both areas cleans only the left one: it is switched off before the second
  // call tests it. Winning therefore takes both tools.
  clean(leftClean, leftArea.get(), 0, leftCleanImg);
  clean(rightClean, rightarea.get(), 1, rightCleanImg);
  if (leftClean && rightClean) CompletionWithMousePosition();
}

void Level102::OnDestroy() {
  // Binds the same object and method as in Start, so that exactly that callback is removed.
  if (touchCallBack) touchCallBack->fingureMovePassByCallBack -= Callback<GameObject*>::Bind(this, &Level102::OnSweep);
  LevelBasePage::OnDestroy();
}

void Level102::Refresh() {
  LevelBasePage::Refresh();
  isShow = leftClean = rightClean = false;
  if (left) left->gameObject()->SetActive(true);
  if (right) right->gameObject()->SetActive(true);
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i)
    if (images[i]) images[i]->transform()->SetLocalPosition(positons[i]);
}
