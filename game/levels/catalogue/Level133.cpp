/*
 * Keeps a running total for each pan, tilts the beam by comparing them and completes the level
 * when they stay equal for a second. Start sums the weights already on the pans; after that Hook
 * subtracts a weight when its drag begins and adds it where it lands, then calls BalanceCheck. The
 * totals are not recounted later, so each subtraction has to match an earlier addition.
 */
#include "game/levels/catalogue/Level133.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/common/TypedNumber.h"

using namespace zn;

ZN_REGISTER(Level133)

void Level133::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("left", left);
  v("right", right);
  v("chen", chen);
  v("wenzi", wenzi);
  v("cat", cat);
  v("money", money);
  v("_leftCount", _leftCount);
  v("_rightCount", _rightCount);
}

int Level133::Weight(const GameObject* go) {
  int w = 0;
  return go && levels::ParseTypedInt(go->name(), w) ? w : 0;
}

void Level133::Start() {
  LevelBasePage::Start();
  if (!left || !right || !chen) return;
  Hook(wenzi.get());
  Hook(cat.get());
  Hook(money.get());
  auto sum = [](Transform* pan) {
    int s = 0;
    for (int i = 0; i < pan->childCount(); ++i) s += Weight(pan->GetChild(i)->gameObject());
    return s;
  };
  _leftCount = sum(left.get());
  _rightCount = sum(right.get());
  // A balance that hangs level before the player has moved anything is not a win.
  BalanceCheck(false);
}

void Level133::Hook(DragMove* weight) {
  if (!weight) return;
  weight->onDragBegin += Callback<>([this, weight] {
    Transform* t = weight->transform();
    Transform* pan = t->parent();
    int w = Weight(weight->gameObject());
    if (pan == left.get()) _leftCount -= w;
    else if (pan == right.get()) _rightCount -= w;
    // The half-second slide into a pan may still be running from the last drop and would pull the
    // weight away from the finger.
    Tweens::Kill(t);
    t->SetParent(transform());
    t->SetAsLastSibling();
  });
  weight->onDragEnd += Callback<>([this, weight] {
    Transform* t = weight->transform();
    int w = Weight(weight->gameObject());
    // Under chen, the weight's local position can be compared with those of left and right; this
    // relies on both pans being direct children of chen.
    t->SetParent(chen.get());
    t->SetSiblingIndex(1);
    if (Vec3::Distance(t->localPosition(), left->localPosition()) < 100) {
      t->SetParent(left.get());
      _leftCount += w;
      Tweens::LocalMove(t, {0, 0, 0}, 0.5f);
    } else if (Vec3::Distance(t->localPosition(), right->localPosition()) < 100) {
      t->SetParent(right.get());
      _rightCount += w;
      Tweens::LocalMove(t, {0, 0, 0}, 0.5f);
    } else {
      // Dropped 100 units or more from both pans, the weight returns to the page and counts for
      // neither.
      t->SetParent(transform());
    }
    Debug::Log("_leftCount:", _leftCount, " _rightCount:", _rightCount);
    BalanceCheck(true);
  });
}

void Level133::BalanceCheck(bool mayWin) {
  float z = _leftCount > _rightCount ? 30.f : _leftCount < _rightCount ? -30.f : 0.f;
  Tweens::LocalRotate(chen.get(), {0, 0, z}, 0.5f);
  // One pending win at a time, and only if the pans still weigh the same when it is due.
  StopRoutine(pendingWin_);
  pendingWin_ = {};
  if (!mayWin || _leftCount != _rightCount) return;
  pendingWin_ = After(
      [this] {
        if (_leftCount == _rightCount) Completion({});
      },
      1);
}
