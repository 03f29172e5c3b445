/*
 * Works as a keypad: each digit key adds to the text on screen, and a commit reads that text as a
 * decimal number and compares it with the code. The label itself holds the entry, while
 * curInputIndex counts the digits typed since the last reset. A wrong commit shows the error and
 * clears the entry through Refresh.
 */
#include "game/levels/catalogue/Level105.h"

#include <cstdlib>
#include <string>

#include "engine/render/Text.h"

using namespace zn;

ZN_REGISTER(Level105)

namespace {
constexpr int kMaxDigits = 9;
constexpr long kCode = 31181;
}  // namespace

void Level105::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("value", value);
  v("curInputIndex", curInputIndex);
}

void Level105::Methods(MethodRegistrar<Level105>& r) {
  r.Add("ClickKey", &Level105::ClickKey);
  r.Add("ClickCommit", &Level105::ClickCommit);
}

void Level105::Start() {
  LevelBasePage::Start();
  if (value) value->SetText("0");
  curInputIndex = 0;
}

void Level105::ClickKey(int index) {
  if (!value || curInputIndex >= kMaxDigits || index < 0 || index > 9) return;
  const std::string d = std::to_string(index);
  // The first digit replaces the placeholder 0 instead of following it: keys 3 then 1 show "3",
  // then "31".
  value->SetText(curInputIndex == 0 ? d : value->text() + d);
  curInputIndex += 1;
}

// At most nine digits, so the number always fits a long.
void Level105::ClickCommit() {
  const std::string t = value ? value->text() : std::string();
  if (!t.empty() && std::strtol(t.c_str(), nullptr, 10) == kCode) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level105::Refresh() {
  LevelBasePage::Refresh();
  if (value) value->SetText("0");
  curInputIndex = 0;
}
