/*
 * Sets up and draws a board of contacts for the levels built on it. TakeContacts gathers the
 * images and touch handlers from the scene objects, and ResetPictures and SetPicture then draw on
 * those images by index. The kReactive table decides both which contacts answer to touch and which
 * start blank.
 */
#include "game/levels/common/CircuitBoard.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(CircuitBoard)

namespace {
constexpr int kReactive[] = {2, 3, 4, 8};
}  // namespace

void CircuitBoard::Fields(FieldVisitor& v) {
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

bool CircuitBoard::IsReactive(size_t k) {
  for (int r : kReactive)
    if (size_t(r) == k) return true;
  return false;
}

void CircuitBoard::TakeContacts() {
  for (auto& l : lines)
    if (l) l->gameObject()->SetActive(false);
  _images.clear();
  _buttons.clear();
  for (auto& g : list) {
    DragMove* d = g ? g->GetComponent<DragMove>() : nullptr;
    if (d) d->enabelDrag = false;
    // A missing object or component still takes a slot, so index k means the same contact in list,
    // _images and _buttons.
    _images.push_back(g ? g->GetComponent<Image>() : nullptr);
    _buttons.push_back(d);
  }
  for (size_t k = 0; k < _buttons.size(); ++k)
    if (DragMove* d = _buttons[k].get()) d->SetEnabled(IsReactive(k));
}

void CircuitBoard::ResetPictures() {
  // Together with kReactive these tables cover contacts 0 to 8 once each; a contact moved to
  // another table must leave its old one.
  static constexpr int kClosed[] = {0, 1, 6}, kOk[] = {5, 7};
  for (int k : kClosed) SetPicture(size_t(k), CloseSprite, true);
  for (int k : kOk) SetPicture(size_t(k), OkSprite, true);
  for (int k : kReactive) SetPicture(size_t(k), nullptr, true);
}

void CircuitBoard::SetPicture(size_t k, const std::shared_ptr<Sprite>& s, bool nativeSize) {
  if (k >= _images.size() || !_images[k]) return;
  _images[k]->SetSprite(s);
  if (nativeSize) _images[k]->SetNativeSize();
}

void CircuitBoard::ShowLine(size_t k, Color c) {
  if (k >= lines.size() || !lines[k]) return;
  // The colour is set first, so the line does not appear in its previous one.
  lines[k]->SetColor(c);
  lines[k]->gameObject()->SetActive(true);
}
