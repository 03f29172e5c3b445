/*
 * Counts clicks on the door and completes the level when RecordTap accepts them as quick enough.
 * Start records the world positions of trans, and Refresh writes them back.
 */
#include "game/levels/catalogue/Level056.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/interaction/PressTriggers.h"

using namespace zn;

ZN_REGISTER(Level056)

void Level056::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("doorBtn", doorBtn);
  v("openedDoor", openedDoor);
  v("trans", trans);
  v("_needClickCount", _needClickCount);
  v("_maxClickDeltaTime", _maxClickDeltaTime);
  v("_poss", _poss);
}

void Level056::Start() {
  LevelBasePage::Start();
  _poss.clear();
  for (auto& t : trans) _poss.push_back(t ? t->position() : Vec3{});
  if (doorBtn) doorBtn->onClick.AddListener(Callback<>([this] { Knock(); }));
}

// RecordTap gets the time queue, the current time, the window and the number of knocks; until it
// returns true, a knock has no visible effect here.
void Level056::Knock() {
  if (!press_rules::RecordTap(_clickTimeQueue, Time::time, _maxClickDeltaTime, _needClickCount)) return;
  if (openedDoor) openedDoor->SetActive(true);
  CompletionWithMousePosition();
}

void Level056::Refresh() {
  LevelBasePage::Refresh();
  for (size_t i = 0; i < trans.size() && i < _poss.size(); ++i)
    if (trans[i]) trans[i]->SetPosition(_poss[i]);
}
