/*
 * Keeps one conduct flag per contact in _points and wins when a whole path of them is closed.
 * Dropping the loose contact goes through PlaceTest, which closes the point under it and notes it
 * in _circleIndex; releasing a reactive button goes through Close, which tests the paths.
 * ResetImages sets the starting state for both Start and Refresh.
 */
#include "game/levels/catalogue/Level091.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level091)

namespace {
constexpr float kSnapDistance = 80;
}  // namespace

void Level091::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("circle", circle);
  v("_circleIndex", _circleIndex);
}

void Level091::Start() {
  LevelBasePage::Start();
  TakeContacts();
  ResetImages();
  for (size_t k = 0; k < _buttons.size(); ++k)
    if (DragMove* d = _buttons[k].get(); d && IsReactive(k))
      d->onPointerUp = CallbackSlot<>::CallbackType([this, k] { Close(int(k)); });
  if (circle) circle->onDragEnd = CallbackSlot<>::CallbackType([this] { PlaceTest(); });
}

void Level091::ResetImages() {
  _circleIndex = -1;
  _points.assign(list.size(), 0);
  ResetPictures();
  for (int k : {5, 7})
    if (size_t(k) < _points.size()) _points[size_t(k)] = 1;  // the contacts drawn OK conduct
}

// The contact can only bridge one gap: the point it leaves opens again (the fixed contacts stay closed).
void Level091::LeavePoint() {
  if (_circleIndex >= 0 && size_t(_circleIndex) < _points.size() && IsReactive(size_t(_circleIndex)))
    _points[size_t(_circleIndex)] = 0;
  _circleIndex = -1;
}

// The old point is opened before the search, so moving the contact never leaves two gaps closed by
// it. The first contact nearer than 80 takes it; with none in reach it glides home and
// _circleIndex stays -1.
void Level091::PlaceTest() {
  if (!circle || finish) return;
  Transform* c = circle->transform();
  LeavePoint();
  for (size_t k = 0; k < list.size(); ++k) {
    if (!list[k]) continue;
    Vec3 p = list[k]->transform()->localPosition();
    if (Vec3::Distance(p, c->localPosition()) < kSnapDistance) {
      Tweens::LocalMove(c, p, 0.5f);
      _points[k] = 1;
      _circleIndex = int(k);
      return;
    }
  }
  circle->Return2OriginPos(0.5f);
}

// Closes point k on trial, then looks for path 2-5-8 or 3-4-5. Point 5 starts closed, so with the
// loose contact on 2, pressing 8 completes the first path. A failed press opens k again. The point
// under the loose contact keeps its picture.
void Level091::Close(int k) {
  if (finish || k < 0 || size_t(k) >= _points.size()) return;
  _points[size_t(k)] = 1;
  auto under = [this](int i) { return i == _circleIndex; };
  if (_points.size() > 8 && _points[2] && _points[5] && _points[8]) {
    SetEnableClick(false);
    for (int i : {2, 8})
      if (!under(i)) SetPicture(size_t(i), OkSprite, false);
    ShowLine(5, OKColor);
    finish = true;
    Completion(kMarkPos);
  } else if (_points.size() > 5 && _points[3] && _points[4] && _points[5]) {
    SetEnableClick(false);
    ShowLine(1, OKColor);
    for (int i : {3, 4})
      if (!under(i)) SetPicture(size_t(i), OkSprite, false);
    finish = true;
    Completion(kMarkPos);
  } else {
    _points[size_t(k)] = 0;
    ShowError({});
  }
}

void Level091::Refresh() {
  LevelBasePage::Refresh();
  ResetImages();
  if (circle) circle->Return2OriginPos();
}
