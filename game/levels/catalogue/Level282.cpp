/*
 * Ties one button to winning and the other to an error, each reported at the pointer position, and
 * skips a button that is not assigned.
 */
#include "game/levels/catalogue/Level282.h"

#include "engine/ui/Button.h"

using namespace zn;

ZN_REGISTER(Level282)

void Level282::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("bookButton", bookButton);
  v("correctButton", correctButton);
}

void Level282::Start() {
  LevelBasePage::Start();
  if (correctButton) correctButton->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
  if (bookButton) bookButton->onClick.AddListener(Callback<>([this] { ShowErrorWithMousePosition(false); }));
}
