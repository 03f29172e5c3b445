/*
 * Reads typed text strictly as a whole number and compares it with the level's answer.
 * ClickCommit, registered by name, either completes the level or shows an error; Refresh empties
 * the field for another try.
 */
#include "game/levels/common/TypedNumber.h"

#include <climits>

#include "engine/ui/InputField.h"

using namespace zn;

ZN_REGISTER(TypedNumberLevel)

std::optional<int> ParseWholeNumber(const std::string& text) {
  size_t i = 0, end = text.size();
  while (i < end && text[i] == ' ') ++i;
  while (end > i && text[end - 1] == ' ') --end;
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Blank text or a lone sign ends here.
  if (i == end) return std::nullopt;
  long long v = 0;
  for (; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    v = v * 10 + (text[i] - '0');
    // Stops before v can overflow. One more than INT_MAX passes because 2147483648 is valid after
    // a minus sign; the check below rejects it without one.
    if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return std::nullopt;
  return static_cast<int>(v);
}

bool levels::ParseTypedInt(const std::string& text, int& out) {
  std::optional<int> v = ParseWholeNumber(text);
  if (v) out = *v;
  return v.has_value();
}

void TypedNumberLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("mInput", mInput);
  v("correctValue", correctValue);
}

void TypedNumberLevel::Methods(MethodRegistrar<TypedNumberLevel>& r) {
  r.Add("ClickCommit", &TypedNumberLevel::ClickCommit);
}

void TypedNumberLevel::ClickCommit() {
  // A missing field reads as empty text, which counts as a wrong answer.
  std::optional<int> typed = ParseWholeNumber(mInput ? mInput->text() : std::string());
  if (typed && *typed == correctValue) Completion({});
  else ShowError({});
}

void TypedNumberLevel::Refresh() {
  LevelBasePage::Refresh();
  if (mInput) mInput->SetText("");
}
