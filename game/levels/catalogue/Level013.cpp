#include "game/levels/catalogue/Level013.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level013)

namespace {
constexpr Vec3 kMarkPos{-7, -205, 0};
constexpr int kReactive[] = {2, 3, 4, 8};
}  // namespace

void Level013::Fields(FieldVisitor& v) {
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
}

void Level013::Start() {
  LevelBasePage::Start();
  for (auto& l : lines)
    if (l) l->gameObject()->SetActive(false);
  _points.clear();
  _images.clear();
  _buttons.clear();
  for (auto& g : list) {
    _points.push_back(0);
    DragMove* d = g ? g->GetComponent<DragMove>() : nullptr;
    if (d) d->enabelDrag = false;
    _images.push_back(g ? g->GetComponent<Image>() : nullptr);
    _buttons.push_back(d);
  }
  Refresh();
  for (size_t k = 0; k < _buttons.size(); ++k) {
    DragMove* d = _buttons[k].get();
    if (!d) continue;
    bool reactive = false;
    for (int r : kReactive) reactive = reactive || size_t(r) == k;
    d->SetEnabled(reactive);
    if (!reactive) continue;
    SetPicture(k, nullptr, false);
    d->onPointerDown = CallbackSlot<>::CallbackType([this, k] { Press(int(k)); });
    d->onPointerUp = CallbackSlot<>::CallbackType([this, k] { Release(int(k)); });
  }
}

void Level013::SetPicture(size_t k, const std::shared_ptr<Sprite>& s, bool nativeSize) {
  if (k >= _images.size() || !_images[k]) return;
  _images[k]->SetSprite(s);
  if (nativeSize) _images[k]->SetNativeSize();
}

void Level013::ShowLine(size_t k, Color c) {
  if (k >= lines.size() || !lines[k]) return;
  lines[k]->SetColor(c);
  lines[k]->gameObject()->SetActive(true);
}

void Level013::Press(int k) {
  if (k < 0 || size_t(k) >= _points.size()) return;
  _points[size_t(k)] = 1;
  if (_points.size() > 8 && _points[2] && _points[8]) {
    SetEnableClick(false);
    SetPicture(2, OkSprite, false);
    SetPicture(8, OkSprite, false);
    ShowLine(5, OKColor);
    finish = true;
    Completion(kMarkPos);
  }
  if (_points.size() > 4 && _points[3] && _points[4]) {
    SetEnableClick(false);
    ShowLine(1, OKColor);
    SetPicture(3, OkSprite, false);
    SetPicture(4, OkSprite, false);
    finish = true;
    Completion(kMarkPos);
  }
}

void Level013::Release(int k) {
  if (finish || k < 0 || size_t(k) >= _points.size()) return;
  _points[size_t(k)] = 0;
  SetPicture(size_t(k), OkSprite, false);
  ShowError(kMarkPos);
  int chosen = -1;
  if (k == 3 || k == 4 || k == 8) {
    chosen = 0;
    SetPicture(2, CloseSprite, true);
  } else if (k == 2) {
    chosen = 3;
    SetPicture(3, CloseSprite, true);
  }
  if (chosen >= 0) ShowLine(size_t(chosen), CloseColor);
  SetEnableClick(false);
  After(
      [this, chosen] {
        Refresh();
        SetEnableClick(true);
        if (chosen >= 0 && size_t(chosen) < lines.size() && lines[size_t(chosen)])
          lines[size_t(chosen)]->gameObject()->SetActive(false);
      },
      1.0f);
}

void Level013::Refresh() {
  LevelBasePage::Refresh();
  static constexpr int kClosed[] = {0, 1, 6}, kOk[] = {5, 7};
  for (int k : kClosed) SetPicture(size_t(k), CloseSprite, true);
  for (int k : kOk) SetPicture(size_t(k), OkSprite, true);
  for (int k : kReactive) SetPicture(size_t(k), nullptr, true);
}
