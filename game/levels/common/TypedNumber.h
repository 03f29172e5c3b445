// A level answered by typing a whole number into a field and pressing the commit button.
#pragma once

#include <optional>
#include <string>

#include "game/play/LevelBasePage.h"

namespace zn {
class InputField;
}

// The typed text as a whole number: optional spaces around, an optional sign, digits only, inside
// the range of int. Anything else (empty, letters, a decimal point, too large) has no value.
std::optional<int> ParseWholeNumber(const std::string& text);

namespace levels {
// The same reading, for levels that keep the value in place: false (out untouched) when it is none.
bool ParseTypedInt(const std::string& text, int& out);
}  // namespace levels

class TypedNumberLevel : public LevelBasePage {
  ZN_COMPONENT(TypedNumberLevel, LevelBasePage)
 public:
  zn::Ref<zn::InputField> mInput;
  int correctValue = 0;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<TypedNumberLevel>& r);
  void Refresh() override;
  void ClickCommit();
};
