/*
 * Measures how long the screen goes untouched and completes the level once _waitTime has passed
 * since the last release. A press hides the label and holds the count, and the release restarts
 * it.
 */
#include "game/levels/catalogue/Level124.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using namespace zn;

ZN_REGISTER(Level124)

void Level124::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("numText", numText);
  v("_waitTime", _waitTime);
  v("_lastUpTime", _lastUpTime);
  v("_isPress", _isPress);
  v("_sec", _sec);
}

bool Level124::PointerDown() { return Input::touchCount() > 0 || Input::GetMouseButton(0); }

void Level124::HideLabel() {
  if (numText) numText->gameObject()->SetActive(false);
}

void Level124::Start() {
  LevelBasePage::Start();
  _sec = -100;
  _lastUpTime = Time::time;
  HideLabel();
}

void Level124::Update() {
  if (isLevelComplete) return;
  if (PointerDown()) {
    // A touch restarts the wait, so the old countdown must not stay on screen.
    if (!_isPress) HideLabel();
    _isPress = true;
    return;
  }
  if (_isPress) {
    _isPress = false;
    _lastUpTime = Time::time;
    _sec = -100;  // a fresh count: no number from the previous wait
  }
  float elapsed = Time::time - _lastUpTime;
  // Passes once per whole second. The -100 set at a reset forces a first pass, where v is at least
  // 110 and the label stays hidden.
  if (std::floor(elapsed) != std::floor(_sec)) {
    // _sec still holds the previous pass: at 3 seconds with _sec at 2.01, v is floor(7.99) = 7,
    // the first number shown.
    int v = int(std::floor(_waitTime - _sec));
    if (v < 8 && numText) {
      numText->SetText(std::to_string(v));
      numText->gameObject()->SetActive(true);
    } else {
      HideLabel();
    }
    _sec = elapsed;
  }
  if (elapsed >= _waitTime) {
    HideLabel();
    Completion({});
  }
}

void Level124::Refresh() {
  LevelBasePage::Refresh();
  _lastUpTime = Time::time;
  // Update returns at once while this is set, so a new wait needs it cleared.
  isLevelComplete = false;
  _sec = -100;
  HideLabel();
}
