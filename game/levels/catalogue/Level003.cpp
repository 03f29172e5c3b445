/*
 * Wires two buttons at start: a tap on one completes the level at the pointer, a tap on the other
 * counts as wrong.
 */
#include "game/levels/catalogue/Level003.h"

#include "engine/ui/Button.h"
#include "game/levels/common/WrongTap.h"

using namespace zn;

ZN_REGISTER(Level003)

void Level003::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("btn", btn);
  v("errorBtn", errorBtn);
}

void Level003::Start() {
  LevelBasePage::Start();
  if (btn) btn->onClick.AddListener(Callback<>([this] { CompletionWithMousePosition(); }));
  if (errorBtn) errorBtn->onClick.AddListener(WrongTapAtPointer(*this));
}
