/*
 * Each of the first three shakes slides one more image into a row beside images[0]. Awake saves
 * the starting positions, and Refresh brings the images back to them.
 */
#include "game/levels/catalogue/Level142.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(Level142)

void Level142::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("shake", shake);
  v("shakeAnim", shakeAnim);
  v("positons", positons);
  v("shakeCount", shakeCount);
}

void Level142::Awake() {
  positons.clear();
  // A null image still gets an entry, so positons and images keep matching indexes.
  for (auto& im : images) positons.push_back(im ? im->transform()->localPosition() : Vec3{});
  if (shake) shake->shakeAction += Callback<>([this] { ShakeStep(); });
  SelectNumLevel::Awake();
}

void Level142::ShakeStep() {
  if (shakeAnim) shakeAnim->DORestart();
  shakeCount += 1;
  size_t k = size_t(shakeCount);
  // Shake 1 moves images[3] to first.x + 80, shake 2 images[4] to + 160 and shake 3 images[5] to +
  // 240; later shakes only replay shakeAnim.
  if (shakeCount > 3 || images.empty() || !images[0] || k + 2 >= images.size() || !images[k + 2]) return;
  Transform* t = images[k + 2]->transform();
  Vec3 first = images[0]->transform()->localPosition();
  Tweens::LocalMove(t, {first.x + 80.f * float(k), first.y, t->localPosition().z}, 0.5f).SetEase(Ease::InQuart);
  t->SetAsLastSibling();
}

void Level142::Refresh() {
  SelectNumLevel::Refresh();
  shakeCount = 0;
  for (size_t i = 0; i < images.size(); ++i) {
    if (!images[i]) continue;
    Transform* t = images[i]->transform();
    Tweens::Kill(t);
    if (i < positons.size()) t->SetLocalPosition(positons[i]);
    if (i > 2) t->SetAsFirstSibling();
    else t->SetAsLastSibling();
  }
}
