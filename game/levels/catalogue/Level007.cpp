/*
 * Lets balls be dragged onto each other until one is left. Start records each ball's place and
 * scale and hooks its drag end to Merge and its click to Tap. Merge hides one ball of a touching
 * pair and grows the other, so the active flags are the only record of progress, and Tap counts
 * them. Refresh undoes the merges from the recorded values.
 */
#include "game/levels/catalogue/Level007.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/common/HomePositions.h"

using namespace zn;

ZN_REGISTER(Level007)

void Level007::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btnList", btnList);
  v("postions", postions);
  v("scales", scales);
}

void Level007::Start() {
  LevelBasePage::Start();
  postions = CaptureHomes(btnList);
  scales.clear();
  for (size_t i = 0; i < btnList.size(); ++i) {
    DragMove* d = btnList[i].get();
    // A missing ball still gets an entry, which keeps scales in step with btnList for Refresh.
    scales.push_back(d ? d->transform()->localScale() : Vec3{1, 1, 1});
    if (!d) continue;
    d->onDragEnd = CallbackSlot<>::CallbackType([this, i] { Merge(i); });
    d->onClick = CallbackSlot<>::CallbackType([this] { Tap(); });
  }
}

void Level007::Merge(size_t dropped) {
  Transform* a = btnList[dropped]->transform();
  float sa = a->localScale().x;
  for (size_t j = 0; j < btnList.size(); ++j) {
    DragMove* other = btnList[j].get();
    if (j == dropped || !other || !other->gameObject()->activeSelf()) continue;
    Transform* b = other->transform();
    float sb = b->localScale().x;
    // The reach grows with the scales: two balls of scale 1 merge when less than 160 units apart.
    if (Vec2::Distance(a->localPosition().xy(), b->localPosition().xy()) >= (sa + sb) * 80) continue;
    // The larger ball survives and gains a third of the other's scale: 2 and 1.5 give 2.5. On a
    // tie the dropped ball is the one that vanishes.
    if (sa > sb) {
      other->gameObject()->SetActive(false);
      Tweens::Scale(a, sa + sb / 3, 0.5f);
    } else {
      btnList[dropped]->gameObject()->SetActive(false);
      Tweens::Scale(b, sb + sa / 3, 0.5f);
    }
    // One drop merges with one ball at most, the first in list order that is near enough.
    return;
  }
}

void Level007::Tap() {
  int active = 0;
  for (auto& d : btnList)
    if (d && d->gameObject()->activeSelf()) ++active;
  if (active == 1) CompletionWithMousePosition();
  else ShowErrorWithMousePosition(false);
}

void Level007::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < btnList.size() && i < postions.size(); ++i) {
    DragMove* d = btnList[i].get();
    if (!d) continue;
    // A grow tween still running would overwrite the scale restored below.
    Tweens::Kill(d->transform());
    d->gameObject()->SetActive(true);
    d->transform()->SetLocalScale(scales[i]);
    d->transform()->SetLocalPosition(postions[i]);
  }
}
