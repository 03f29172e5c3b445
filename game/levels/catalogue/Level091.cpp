#include "game/levels/catalogue/Level091.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level091)

namespace {
constexpr Vec3 kMarkPos{-7, -205, 0};
constexpr int kReactive[] = {2, 3, 4, 8};
constexpr float kSnapDistance = 80;
bool IsReactive(size_t k) {
  for (int r : kReactive)
    if (size_t(r) == k) return true;
  return false;
}
}  // namespace

void Level091::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("CloseSprite", CloseSprite);
  v("OkSprite", OkSprite);
  v("list", list);
  v("_images", _images);
  v("_buttons", _buttons);
  v("_points", _points);
  v("lines", lines);
  v("CloseColor", CloseColor);
  v("OKColor", OKColor);
  v("finish", finish);
  v("circle", circle);
  v("_circleIndex", _circleIndex);
}

void Level091::Start() {
  LevelBasePage::Start();
  for (auto& l : lines)
    if (l) l->gameObject()->SetActive(false);
  _images.clear();
  _buttons.clear();
  for (auto& g : list) {
    DragMove* d = g ? g->GetComponent<DragMove>() : nullptr;
    if (d) d->enabelDrag = false;
    _images.push_back(g ? g->GetComponent<Image>() : nullptr);
    _buttons.push_back(d);
  }
  ResetImages();
  for (size_t k = 0; k < _buttons.size(); ++k) {
    DragMove* d = _buttons[k].get();
    if (!d) continue;
    d->SetEnabled(IsReactive(k));
    if (IsReactive(k)) d->onPointerUp = CallbackSlot<>::CallbackType([this, k] { Close(int(k)); });
  }
  if (circle) circle->onDragEnd = CallbackSlot<>::CallbackType([this] { PlaceTest(); });
}

void Level091::ResetImages() {
  _circleIndex = -1;
  _points.assign(list.size(), 0);
  static constexpr int kClosed[] = {0, 1, 6}, kOk[] = {5, 7};
  for (int k : kClosed) SetPicture(size_t(k), CloseSprite, true);
  for (int k : kOk) {
    SetPicture(size_t(k), OkSprite, true);
    if (size_t(k) < _points.size()) _points[size_t(k)] = 1;
  }
  for (int k : kReactive) SetPicture(size_t(k), nullptr, true);
}

void Level091::SetPicture(size_t k, const std::shared_ptr<Sprite>& s, bool nativeSize) {
  if (k >= _images.size() || !_images[k]) return;
  _images[k]->SetSprite(s);
  if (nativeSize) _images[k]->SetNativeSize();
}

void Level091::ShowLine(size_t k, Color c) {
  if (k >= lines.size() || !lines[k]) return;
  lines[k]->SetColor(c);
  lines[k]->gameObject()->SetActive(true);
}

// The contact can only bridge one gap: the point it leaves opens again (the fixed contacts stay closed).
void Level091::LeavePoint() {
  if (_circleIndex >= 0 && size_t(_circleIndex) < _points.size() && IsReactive(size_t(_circleIndex)))
    _points[size_t(_circleIndex)] = 0;
  _circleIndex = -1;
}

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
