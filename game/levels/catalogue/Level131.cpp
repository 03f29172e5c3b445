/*
 * Counts presses of blue and lets red judge the count: 11 completes the level, anything else shows
 * an error and starts over.
 */
#include "game/levels/catalogue/Level131.h"

#include <string>

using namespace zn;

ZN_REGISTER(Level131)

void Level131::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("blue", blue);
  v("red", red);
  v("numText", numText);
  v("_count", _count);
}

void Level131::Start() {
  LevelBasePage::Start();
  if (blue)
    blue->onClick.AddListener(Callback<>([this] {
      // At 6 the step is 2: the seventh press shows 8 and the tenth 11.
      _count += _count == 6 ? 2 : 1;
      if (numText) numText->SetText(std::to_string(_count));
    }));
  if (red)
    red->onClick.AddListener(Callback<>([this] {
      if (_count == 11) {
        Completion({});
        return;
      }
      ShowError({});
      Refresh();
    }));
}

void Level131::Refresh() {
  LevelBasePage::Refresh();
  _count = 0;
  if (numText) numText->SetText("");
}
