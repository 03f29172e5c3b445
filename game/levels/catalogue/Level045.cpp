/*
 * Pairs each button with its "circle" image, hides the images in Start, and completes the level
 * from FinishTest once every one has been shown by a click. A click on yun runs a second path: it
 * shows wuyun, Rain reveals the drops in shuffled order, and RaiseWorm follows after a second.
 * Both delayed steps check _showShuiDiAnim, which Refresh clears.
 */
#include "game/levels/catalogue/Level045.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/framework/ext/CollectionExtension.h"

using namespace zn;

ZN_REGISTER(Level045)

void Level045::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btns", btns);
  v("_circles", _circles);
  v("wuyun", wuyun);
  v("yun", yun);
  v("shuidi", shuidi);
  v("_showShuiDiAnim", _showShuiDiAnim);
  v("qiuyinTransform", qiuyinTransform);
  v("qiuyinVector", qiuyinVector);
}

void Level045::Start() {
  LevelBasePage::Start();
  if (qiuyinTransform) qiuyinVector = qiuyinTransform->localPosition();
  shuidi = ListExtend::RandomList(shuidi);
  _circles.clear();
  for (auto& b : btns) {
    Image* circle = nullptr;
    if (b)
      if (GameObject* c = b->gameObject()->Find("circle")) circle = c->GetComponent<Image>();
    if (circle) circle->gameObject()->SetActive(false);
    // A missing circle is stored as null, and FinishTest counts a null as not found, so every
    // button needs one for the level to complete.
    _circles.push_back(circle);
    if (!b) continue;
    b->onClick.AddListener(Callback<>([this, circle] {
      if (circle) circle->gameObject()->SetActive(true);
      FinishTest();
    }));
  }
  if (wuyun) wuyun->SetActive(false);
  if (yun)
    yun->onClick.AddListener(Callback<>([this] {
      if (wuyun) wuyun->SetActive(true);
      Rain();
      // Like the drops, the worm stays down when the level restarts before it comes up.
      After(
          [this] {
            if (_showShuiDiAnim) RaiseWorm();
          },
          1);
    }));
  HideDrops();
}

void Level045::Rain() {
  _showShuiDiAnim = true;
  for (size_t i = 0; i < shuidi.size(); ++i) {
    Ref<GameObject> drop = shuidi[i];
    // Drop i appears 0.1 * i seconds after the click, so the sixth (i = 5) comes at 0.5 s. The
    // drop itself is captured, not its index, because Refresh reshuffles shuidi.
    After(
        [this, drop] {
          // A restart during the rain stops the drops still to come.
          if (_showShuiDiAnim && drop) drop->SetActive(true);
        },
        0.1f * float(i));
  }
}

void Level045::RaiseWorm() {
  // The target is measured from the current height, so a second tween begun 60 units up would end
  // at 210, not 150.
  if (!qiuyinTransform || qiuyinTweener.IsActive()) return;
  qiuyinTweener = Tweens::LocalMoveY(qiuyinTransform.get(), qiuyinTransform->localPosition().y + 150, 1);
}

void Level045::FinishTest() {
  for (auto& c : _circles)
    if (!c || !c->gameObject()->activeSelf()) return;
  Completion({});
}

void Level045::HideDrops() {
  for (auto& d : shuidi)
    if (d) d->SetActive(false);
}

void Level045::Refresh() {
  LevelBasePage::Refresh();
  if (wuyun) wuyun->SetActive(false);
  _showShuiDiAnim = false;
  // The tween is killed before the position is restored, or it would go on overwriting y.
  qiuyinTweener.Kill();
  qiuyinTweener = {};
  shuidi = ListExtend::RandomList(shuidi);
  if (qiuyinTransform) qiuyinTransform->SetLocalPosition(qiuyinVector);
  HideDrops();
  for (auto& b : btns)
    if (b && b->transform()->childCount() > 0) b->transform()->GetChild(0)->gameObject()->SetActive(false);
}
