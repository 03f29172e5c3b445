#include "game/levels/catalogue/Level127.h"

#include "game/levels/common/TypedNumber.h"

using namespace zn;

ZN_REGISTER(Level127)

void Level127::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mInput", mInput);
  v("answer", answer);
}

void Level127::Methods(MethodRegistrar<Level127>& r) { r.Add("ClickCommit", &Level127::ClickCommit); }

void Level127::ClickCommit() {
  std::string text = mInput ? mInput->text() : std::string();
  if (text.empty()) {
    ShowError({});
    return;
  }
  // Text that is no number (or too long for one) is a wrong answer like any other.
  int typed = 0;
  if (levels::ParseTypedInt(text, typed) && typed == answer) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level127::Refresh() {
  LevelBasePage::Refresh();
  if (mInput) mInput->SetText("");
}
