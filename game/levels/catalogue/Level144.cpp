/*
 * Wins when all pieces are held at once for half a second. The drag handlers keep _dragedSet in
 * step with the fingers, and its completeness decides when the pieces may move and when the clock
 * in _startDragTime starts.
 */
#include "game/levels/catalogue/Level144.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace zn;

ZN_REGISTER(Level144)

void Level144::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("buttons", buttons);
  v("eventTriggers", eventTriggers);
  v("_originPos", _originPos);
  v("_startDragTime", _startDragTime);
}

bool Level144::AllDragged() const {
  // Without this an empty list would pass the loop and count as fully dragged.
  if (eventTriggers.empty()) return false;
  for (auto& t : eventTriggers)
    if (!t || !_dragedSet.count(t.get())) return false;
  return true;
}

void Level144::EnableAll(bool on) {
  for (auto& t : eventTriggers)
    if (t) t->enableDragMove = on;
}

void Level144::Start() {
  LevelBasePage::Start();
  for (auto& b : buttons)
    if (b) b->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
  _originPos.clear();
  // An empty slot still gets an entry, which keeps _originPos index for index with eventTriggers
  // for Refresh.
  for (auto& t : eventTriggers) _originPos.push_back(t ? t->transform()->position() : Vec3{});
  EnableAll(false);
  for (auto& t : eventTriggers) {
    DragMoveEventTrigger* piece = t.get();
    if (!piece) continue;
    piece->onBeginDrag += Callback<PointerEventData&>([this, piece](PointerEventData&) {
      _dragedSet.insert(piece);
      if (!AllDragged()) return;
      _startDragTime = Time::time;
      EnableAll(true);
    });
    piece->onDrag += Callback<PointerEventData&>([this](PointerEventData&) {
      // Time is checked on drag events: with the last piece taken at 10.0, an event at 10.4 does
      // nothing and one at 10.5 completes.
      if (AllDragged() && Time::time - _startDragTime >= 0.5f) Completion({});
    });
    piece->onEndDrag += Callback<PointerEventData&>([this, piece](PointerEventData&) {
      // One lifted finger locks all pieces; taking that piece up again restarts the half second.
      _dragedSet.erase(piece);
      EnableAll(false);
    });
  }
}

void Level144::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < eventTriggers.size() && i < _originPos.size(); ++i)
    if (eventTriggers[i]) eventTriggers[i]->transform()->SetPosition(_originPos[i]);
  EnableAll(false);
}
