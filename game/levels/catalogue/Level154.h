// Level 154: set the counter to the answer with the minus button moved to the left of the number.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Text;
}  // namespace zn

class Level154 : public LevelBasePage {
  ZN_COMPONENT(Level154, LevelBasePage)
 public:
  int answer = 0;
  int _num = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
  void Plus();
  void Reduce();
  void Ok();

  zn::Button* plusButton() const { return plus_.get(); }
  zn::Button* reduceButton() const { return reduce_.get(); }
  zn::Text* label() const { return text_.get(); }

 private:
  void Show();
  zn::Ref<zn::Button> plus_, reduce_, ok_;
  zn::Ref<zn::Text> text_;
};
