/*
 * Gives the player a short time to tap the bean, then hides it and shuffles the cups. Update
 * starts the shuffle, NextSwap works through _animIndex by rescheduling itself, and TapCup answers
 * a wrong choice and schedules Refresh. pending_ holds either the next swap or the restart, so
 * starting one replaces the other.
 */
#include "game/levels/catalogue/Level209.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level209)

void Level209::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("images", images);
  v("imageOpen", imageOpen);
  v("imageClose", imageClose);
  v("douzi", douzi);
  v("_pos", _pos);
  v("_time", _time);
  v("_startAnim", _startAnim);
  v("_animTime", _animTime);
  v("_animIndex", _animIndex);
}

void Level209::Start() {
  LevelBasePage::Start();
  _pos.clear();
  for (auto& img : images) {
    _pos.push_back(img ? img->transform()->localPosition() : Vec3{});
    // The listener keeps the cup itself, not its index, because swaps reorder the list.
    Image* cup = img.get();
    if (cup)
      if (auto* b = cup->GetComponent<Button>()) b->onClick.AddListener(Callback<>([this, cup] { TapCup(cup); }));
  }
  if (douzi) douzi->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
}

void Level209::Update() {
  _time += Time::deltaTime;
  if (_time <= 2 || _startAnim || isLevelComplete) return;
  _startAnim = true;
  if (!images.empty() && images[0]) images[0]->SetSprite(imageClose);
  if (douzi) douzi->gameObject()->SetActive(false);
  // Each number is a pair of slots, tens and units: 1 swaps 0 and 1, 12 swaps 1 and 2, 20 swaps 2
  // and 0. Cups A, B, C end up as C, B, A.
  _animIndex = {1, 12, 20, 1, 12};
  NextSwap();
}

void Level209::NextSwap() {
  if (_animIndex.empty()) return;
  int n = _animIndex.front();
  _animIndex.erase(_animIndex.begin());
  size_t a = size_t(n / 10), b = size_t(n % 10);
  if (a < images.size() && b < images.size() && images[a] && images[b]) {
    Transform* ta = images[a]->transform();
    Transform* tb = images[b]->transform();
    _tweener1 = Tweens::LocalMove(ta, tb->localPosition(), _animTime);
    _tweener2 = Tweens::LocalMove(tb, ta->localPosition(), _animTime);
    // The list follows the cups, so the next pair again refers to places on screen.
    std::swap(images[a], images[b]);
  }
  // The extra 0.2 seconds lets both moves finish before their positions are read for the next
  // swap.
  pending_ = After([this] { NextSwap(); }, _animTime + 0.2f);
}

void Level209::TapCup(Image* cup) {
  if (!_animIndex.empty() || isLevelComplete) return;
  ShowErrorWithMousePosition(false);
  cup->SetSprite(imageOpen);
  // The shuffle needs more than 2 seconds on the clock, so it cannot start before the 1.5 second
  // restart.
  _time = 0;
  if (pending_) StopRoutine(pending_);
  pending_ = After([this] { Refresh(); }, 1.5f);
}

void Level209::Refresh() {
  LevelBasePage::Refresh();
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  _time = 0;
  _startAnim = false;
  _animIndex.clear();
  _tweener1.Kill();
  _tweener2.Kill();
  // Each list slot's cup goes to that slot's place (the cups look alike).
  for (size_t k = 0; k < images.size() && k < _pos.size(); ++k) {
    if (!images[k]) continue;
    images[k]->transform()->SetLocalPosition(_pos[k]);
    images[k]->SetSprite(k == 0 ? imageOpen : imageClose);
  }
  if (douzi) douzi->gameObject()->SetActive(true);
}
