/*
 * Moves the snail one tweened step per arrow tap, where Right makes progress and Left ends in a
 * fall. The _moving flag locks both arrows while a step runs, so _step cannot change before the
 * step's callback reads it. The last step hands over to the Finish routine, and Refresh cancels
 * whatever is running and restores the recorded positions.
 */
#include "game/levels/catalogue/Level200.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level200)

void Level200::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("snail", snail);
  v("cup", cup);
  v("bricks", bricks);
  v("leftBtn", leftBtn);
  v("rightBtn", rightBtn);
  v("suc_1", suc_1);
  v("suc_2", suc_2);
  v("_maxStep", _maxStep);
  v("_moveSpeed", _moveSpeed);
  v("_moveDuration", _moveDuration);
  v("_step", _step);
  v("_moving", _moving);
}

void Level200::Start() {
  LevelBasePage::Start();
  delayComplete = 0;
  _allTrans.clear();
  if (snail) _allTrans.push_back(snail.get());
  for (auto& b : bricks)
    if (b) _allTrans.push_back(b.get());
  for (Button* b : {leftBtn.get(), rightBtn.get()})
    if (b) _allTrans.push_back(b->transform());
  _allOriginPos.clear();
  // Recorded in the same order as _allTrans, because Refresh pairs the two by index.
  for (auto& t : _allTrans) _allOriginPos.push_back(t->position());
  if (leftBtn) leftBtn->onClick.AddListener(Callback<>([this] { Left(); }));
  if (rightBtn) rightBtn->onClick.AddListener(Callback<>([this] { Right(); }));
}

void Level200::Left() {
  if (_moving || !snail) return;
  _moving = true;
  Transform* s = snail.get();
  // _moving stays true through the fall, so neither arrow responds until Refresh clears it.
  Tweens::LocalMoveX(s, s->localPosition().x - _moveSpeed, _moveDuration).OnComplete([this, s] {
    Tweens::LocalMoveY(s, -900, _moveDuration).OnComplete([this] { ShowError({}); });
  });
}

void Level200::Right() {
  if (_moving || !snail || isLevelComplete) return;
  _moving = true;
  ++_step;
  // The swap happens as the step starts. Steps 1 and 3 exchange the arrows and steps 2 and 4 put
  // them back, so steps 5 to 7 run with the original layout.
  if (_swapSteps.count(_step) && leftBtn && rightBtn) {
    Transform* l = leftBtn->transform();
    Transform* r = rightBtn->transform();
    Vec3 lp = l->position();
    l->SetPosition(r->position());
    r->SetPosition(lp);
  }
  Transform* s = snail.get();
  Tweens::LocalMoveX(s, s->localPosition().x + _moveSpeed, _moveDuration).OnComplete([this] {
    if (_step < _maxStep)
      _moving = false;
    else
      finish_ = StartRoutine(Finish());
    // Step 1 drops bricks[0], step 2 drops bricks[1], and so on; a step beyond the list drops
    // nothing.
    size_t k = size_t(_step - 1);
    if (k < bricks.size() && bricks[k]) Tweens::LocalMoveY(bricks[k].get(), -900, _moveDuration);
  });
}

Routine Level200::Finish() {
  if (snail) snail->gameObject()->SetActive(false);
  if (cup) cup->SetActive(false);
  // Counted in frames: the picture blinks every 35th frame and the win comes on the 140th.
  for (int frame = 0;; ++frame) {
    if (frame % 35 == 0) {
      // Frames 0, 70 and 140 show suc_2, frames 35 and 105 show suc_1, so suc_2 is up when the win
      // comes.
      bool first = (frame / 35) % 2 == 1;
      if (suc_1) suc_1->gameObject()->SetActive(first);
      if (suc_2) suc_2->gameObject()->SetActive(!first);
    }
    if (frame >= 140) {
      Completion({});
      co_return;
    }
    co_await NextFrame();
  }
}

void Level200::Refresh() {
  LevelBasePage::Refresh();
  if (finish_) StopRoutine(finish_);
  finish_ = {};
  if (snail) snail->gameObject()->SetActive(true);
  if (cup) cup->SetActive(true);
  if (suc_1) suc_1->gameObject()->SetActive(false);
  if (suc_2) suc_2->gameObject()->SetActive(false);
  for (size_t i = 0; i < _allTrans.size() && i < _allOriginPos.size(); ++i) {
    // A tween left running would pull the object away again after it is put back.
    Tweens::Kill(_allTrans[i].get());
    _allTrans[i]->SetPosition(_allOriginPos[i]);
  }
  _step = 0;
  _moving = false;
}
