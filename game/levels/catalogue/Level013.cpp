/*
 * Completes the level when both contacts of one pair are held together. Press and Release keep a
 * held flag per contact in _points, which Start sizes before it hooks up the handlers. Letting go
 * before a pair is complete shows an error and resets the board after a second.
 */
#include "game/levels/catalogue/Level013.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level013)

void Level013::Start() {
  LevelBasePage::Start();
  _points.assign(list.size(), 0);
  TakeContacts();
  Refresh();
  for (size_t k = 0; k < _buttons.size(); ++k) {
    DragMove* d = _buttons[k].get();
    if (!d || !IsReactive(k)) continue;
    d->onPointerDown = CallbackSlot<>::CallbackType([this, k] { Press(int(k)); });
    d->onPointerUp = CallbackSlot<>::CallbackType([this, k] { Release(int(k)); });
  }
}

void Level013::Press(int k) {
  if (k < 0 || size_t(k) >= _points.size()) return;
  _points[size_t(k)] = 1;
  // Two pairs win, 2 with 8 and 3 with 4; the size checks keep a shorter board from being read
  // past its end.
  if (_points.size() > 8 && _points[2] && _points[8]) {
    SetEnableClick(false);
    SetPicture(2, OkSprite, false);
    SetPicture(8, OkSprite, false);
    ShowLine(5, OKColor);
    // Set before the fingers lift, so that Release then returns at once instead of showing an
    // error.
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
  // The lit line stays in view for a second with clicks off, then the board is reset and the line
  // hidden.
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
  ResetPictures();
}
