#include "game/levels/catalogue/Level129.h"

#include "game/levels/common/TypedNumber.h"

using namespace zn;

ZN_REGISTER(Level129)

void Level129::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mInput", mInput);
  v("correctAnswer", correctAnswer);
}

void Level129::Methods(MethodRegistrar<Level129>& r) { r.Add("ClickCommit", &Level129::ClickCommit); }

void Level129::ClickCommit() {
  std::string text = mInput ? mInput->text() : std::string();
  if (text.empty()) {
    ShowError({});
    return;
  }
  // Text that is no number (or too long for one) is a wrong answer like any other.
  int typed = 0;
  if (levels::ParseTypedInt(text, typed) && typed == correctAnswer) {
    Completion({});
    return;
  }
  ShowError({});
  Refresh();
}

void Level129::Refresh() {
  LevelBasePage::Refresh();
  if (mInput) mInput->SetText("");
}
