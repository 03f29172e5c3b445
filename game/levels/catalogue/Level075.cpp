/*
 * Builds a number from keypad digits and compares it with 909 on OK. Each change to _currentNum is
 * followed by ShowNum, which keeps the display in step.
 */
#include "game/levels/catalogue/Level075.h"

#include "engine/core/Transform.h"
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/levels/common/DigitKeys.h"

using namespace zn;

ZN_REGISTER(Level075)

namespace {
constexpr int64_t kMax = 999999999;
}

void Level075::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("okText", okText);
  v("okBtn", okBtn);
  v("showText", showText);
  v("numList", numList);
  v("_currentNum", _currentNum);
}

int Level075::Append(int current, int digit) {
  // Worked out in 64 bits, since ten times a nine-digit number can overflow a 32-bit int before
  // the limit is checked.
  int64_t next = int64_t(current) * 10 + digit;
  // From 90, digit 9 gives 909; from 123456789, a further digit is dropped and the number stays.
  return next > kMax ? current : int(next);
}

void Level075::Start() {
  LevelBasePage::Start();
  if (okBtn) okBtn->onClick.AddListener(Callback<>::Bind(this, &Level075::Ok));
  for (auto& b : numList) {
    if (!b) continue;
    int d = DigitOfKeyName(b->gameObject()->name());
    // A key whose name gives no digit counts as wrong but leaves the number alone.
    if (d < 0) b->onClick.AddListener(Callback<>([this] { ShowError({}); }));
    else b->onClick.AddListener(Callback<>([this, d] { AddDigit(d); }));
  }
  Refresh();
}

void Level075::AddDigit(int d) {
  _currentNum = Append(_currentNum, d);
  ShowNum();
}

void Level075::ShowNum() {
  if (showText) showText->SetText(std::to_string(_currentNum));
}

void Level075::Ok() {
  if (_currentNum == 909) {
    Completion({});
    return;
  }
  ShowError({});
  _currentNum = 0;
  ShowNum();
}

void Level075::Refresh() {
  LevelBasePage::Refresh();
  _currentNum = 0;
  ShowNum();
}
