// Level 183: a number hides under the notebook; type it.
#pragma once

#include <string>

#include "game/play/LevelBasePage.h"

namespace zn {
class InputField;
}
class DragMove;

class Level183 : public LevelBasePage {
  ZN_COMPONENT(Level183, LevelBasePage)
 public:
  zn::Ref<zn::InputField> mInput;
  zn::Ref<DragMove> mDragAngle;
  int correctValue = 7;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Level183>& r);
  void Refresh() override;
  void ClickCommit();
  // A whole number in decimal digits (an optional sign), nothing else around it.
  static bool ReadWholeNumber(const std::string& s, int& out);
};
