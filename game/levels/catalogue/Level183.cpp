/*
 * Reads the typed text when ClickCommit is called and completes on the exact value; other input,
 * unreadable text included, shows an error. A restart empties the field and sends the dragged
 * object back.
 */
#include "game/levels/catalogue/Level183.h"

#include <charconv>

#include "engine/ui/InputField.h"
#include "game/interaction/EventCallBack.h"

using namespace zn;

ZN_REGISTER(Level183)

void Level183::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mInput", mInput);
  v("mDragAngle", mDragAngle);
  v("correctValue", correctValue);
}

void Level183::Methods(MethodRegistrar<Level183>& r) { r.Add("ClickCommit", &Level183::ClickCommit); }

bool Level183::ReadWholeNumber(const std::string& s, int& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  // from_chars takes a leading '-' but no '+', so the plus is skipped by hand: "+7" gives 7, while
  // "7a" fails because p stops short of e.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e && b != e;
}

void Level183::ClickCommit() {
  int v = 0;
  if (mInput && ReadWholeNumber(mInput->text(), v) && v == correctValue)
    Completion({});
  else
    ShowError({});
}

void Level183::Refresh() {
  LevelBasePage::Refresh();
  if (mInput) mInput->SetText("");
  if (mDragAngle) mDragAngle->Return2OriginPos();
}
