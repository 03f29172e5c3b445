/*
 * Counts drag events for each piece while it lies inside a rectangle and swaps its picture once
 * the count passes kRubs. Start builds dragsImage and countList parallel to drags, so one index
 * addresses all three. Refresh zeroes the counts and puts pictures and positions back.
 */
#include "game/levels/catalogue/Level286.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level286)

void Level286::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("image1", image1);
  v("image2", image2);
  v("btn", btn);
  v("fire", fire);
  v("huocai", huocai);
  v("drags", drags);
  v("dragsImage", dragsImage);
  v("countList", countList);
  v("vector1", vector1);
  v("vector2", vector2);
}

void Level286::Start() {
  LevelBasePage::Start();
  if (fire) fire->SetActive(false);
  dragsImage.clear();
  countList.assign(drags.size(), 0);
  for (size_t k = 0; k < drags.size(); ++k) {
    // A null drag still gets a null entry here; skipping it would shift the later pictures against
    // drags and countList.
    dragsImage.emplace_back(drags[k] ? drags[k]->gameObject()->GetComponent<Image>() : nullptr);
    if (drags[k]) drags[k]->onDrag += Callback<>([this, k] { RubStep(k); });
  }
  if (btn) btn->onClick.AddListener(Callback<>([this] {
      if (fire) fire->SetActive(true);
      After([this] { Completion({}); }, 1.0f);
    }));
}

void Level286::RubStep(size_t k) {
  if (k >= drags.size() || !drags[k]) return;
  const Vec3 p = drags[k]->transform()->localPosition();
  if (!(p.x > vector1.x && p.x < vector2.x && p.y > vector1.y && p.y < vector2.y)) return;
  // The count is raised before the comparison, so with kRubs at 100 the 101st event inside the box
  // is the first to change the picture.
  if (++countList[k] > kRubs && dragsImage[k] && image2) dragsImage[k]->SetSprite(image2);
}

void Level286::Refresh() {
  LevelBasePage::Refresh();
  if (fire) fire->SetActive(false);
  for (size_t k = 0; k < drags.size(); ++k) {
    if (k < dragsImage.size() && dragsImage[k] && image1) dragsImage[k]->SetSprite(image1);
    if (drags[k]) drags[k]->Return2OriginPos();
    if (k < countList.size()) countList[k] = 0;
  }
  if (huocai) huocai->Return2OriginPos();
}
