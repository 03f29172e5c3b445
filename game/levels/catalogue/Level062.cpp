/*
 * Runs a puzzle in stages held in canFire and isOnFire. Dropping the lighter on the paper sets
 * canFire, clicking the lighter then calls LightFire, and from then on pieces or the question
 * dropped touching the paper are burnt. Each burn raises fireCount and enlarges the flame until a
 * drop test finds the count high enough to complete the level. Refresh restores pictures,
 * positions, sprite and drawing order.
 */
#include "game/levels/catalogue/Level062.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/ScaledOverlap.h"

using namespace zn;

ZN_REGISTER(Level062)

namespace {
// Fixed slots in images, so the order of that list matters to the code below.
constexpr size_t kLighter = 2, kPaper = 3;
}

void Level062::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("positons", positons);
  v("fire", fire);
  v("paper", paper);
  v("fireCount", fireCount);
  v("isOnFire", isOnFire);
  v("canFire", canFire);
  v("titlePos", titlePos);
}

void Level062::Start() {
  LevelBasePage::Start();
  positons.clear();
  for (auto& img : images) positons.push_back(img ? img->transform()->localPosition() : Vec3{});
  // Remembered because LightFire moves the paper to the end of its siblings.
  if (images.size() > kPaper && images[kPaper]) paperIndex_ = images[kPaper]->transform()->GetSiblingIndex();
  for (size_t j = 0; j < images.size(); ++j) {
    DragMove* d = images[j] ? images[j]->GetComponent<DragMove>() : nullptr;
    if (!d) continue;
    d->onClick = CallbackSlot<>::CallbackType([this, j] {
      if (j == kLighter && canFire) LightFire();
      else ShowErrorWithMousePosition(false);
    });
    d->onDragEnd = CallbackSlot<>::CallbackType([this, j] { DropTest(j); });
  }
  if (levelQuestionText) {
    titlePos = levelQuestionText->transform()->localPosition();
    if (DragMove* d = levelQuestionText->GetComponent<DragMove>())
      d->onDragEnd = CallbackSlot<>::CallbackType([this] { QuestionTest(); });
  }
}

// Callers must first check that the paper exists. The burnt object is hidden, not destroyed, so
// Refresh can show it again.
void Level062::Burn(Transform* burnt) {
  fireCount += 1;
  Transform* f = images[kPaper]->transform();
  // Grows from the current scale: 0.4 becomes 0.48, then 0.576 if the first tween has ended.
  Tweens::Scale(f, 1.2f * f->localScale().x, 0.3f);
  burnt->gameObject()->SetActive(false);
}

void Level062::DropTest(size_t j) {
  if (j == kPaper || images.size() <= kPaper || !images[j] || !images[kPaper] || isLevelComplete) return;
  RectTransform* paperRect = images[kPaper]->rectTransform();
  // Overlap is tested on positions, so dropping any piece but the paper arms the lighter if it
  // already touches the paper.
  if (!canFire && !isOnFire && images[kLighter] &&
      ScaledOverlap(images[kLighter]->rectTransform(), paperRect))
    canFire = true;
  if (isOnFire && ScaledOverlap(paperRect, images[j]->rectTransform())) Burn(images[j]->transform());
  if (fireCount > 8) Completion({});
}

void Level062::QuestionTest() {
  if (!levelQuestionText || images.size() <= kPaper || !images[kPaper] || isLevelComplete) return;
  RectTransform* q = levelQuestionText->rectTransform();
  if (isOnFire && ScaledOverlap(images[kPaper]->rectTransform(), q, /*scaleB=*/false))
    Burn(levelQuestionText->transform());
  if (fireCount > 7) Completion({});
}

void Level062::LightFire() {
  isOnFire = true;
  canFire = false;
  // Lighting counts as one, so fireCount stays one ahead of the number of things burnt.
  fireCount += 1;
  // Needs no null check here: canFire is set by DropTest after it has found the paper.
  Image* p = images[kPaper].get();
  p->SetSprite(fire);
  p->SetNativeSize();
  p->transform()->SetLocalScale({0.4f, 0.4f, 1});
  // The match that lit it would hide the small flame.
  p->transform()->SetAsLastSibling();
}

void Level062::OnCompletion() {
  if (images.size() <= kPaper || !images[kPaper]) return;
  Transform* f = images[kPaper]->transform();
  // Stops a growth tween still running, which would compete with the shrinking for the same scale.
  Tweens::Kill(f);
  Tweens::Scale(f, 0.f, delayComplete);
}

void Level062::Refresh() {
  LevelBasePage::Refresh();
  fireCount = 0;
  isOnFire = canFire = false;
  for (size_t i = 0; i < images.size() && i < positons.size(); ++i) {
    if (!images[i]) continue;
    images[i]->transform()->SetLocalPosition(positons[i]);
    images[i]->gameObject()->SetActive(true);
  }
  if (images.size() > kPaper && images[kPaper]) {
    Image* p = images[kPaper].get();
    // A tween left alive would change the scale again after the reset below.
    Tweens::Kill(p->transform());
    p->transform()->SetLocalScale({1, 1, 1});
    p->SetSprite(paper);
    p->SetNativeSize();
    p->transform()->SetSiblingIndex(paperIndex_);
  }
  if (levelQuestionText) {
    levelQuestionText->transform()->SetLocalPosition(titlePos);
    levelQuestionText->gameObject()->SetActive(true);
  }
}
