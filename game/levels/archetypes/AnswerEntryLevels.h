// Levels answered by stating a number (plus / minus / OK picker) or a text (input field and OK).
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class InputField;
}  // namespace zn

class SelectNumLevel : public LevelBasePage {
  ZN_COMPONENT(SelectNumLevel, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> selectNumObject;
  int answer = 0;
  zn::Ref<zn::Transform> leftControl;
  zn::Vec2 leftPos;
  zn::Ref<zn::Transform> rightControl;
  zn::Vec2 rightPos;
  zn::Ref<zn::Button> _plus;
  zn::Ref<zn::Button> _reduce;
  zn::Ref<zn::Button> _okBtn;
  zn::Ref<zn::Text> _numText;
  int _num = 0;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<SelectNumLevel>& r);
  void Awake() override;
  void Refresh() override;

  void Plus();
  void Reduce();
  void Ok();

 private:
  void ShowNum();
  zn::Routine ShowSuc();
};

class InputNumLevel : public LevelBasePage {
  ZN_COMPONENT(InputNumLevel, LevelBasePage)
 public:
  zn::Ref<zn::GameObject> inputNum;
  std::string answer;
  zn::Ref<zn::InputField> _inputField;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<InputNumLevel>& r);
  void Awake() override;
  void Refresh() override;
  // Checks the typed answer (a level may first ask for a condition of its own).
  virtual void Ok();

  // Spaces removed (other white space kept), letters upper-cased.
  static std::string Normalise(const std::string& s);
};

class InputNumMutiLanguageLevel : public InputNumLevel {
  ZN_COMPONENT(InputNumMutiLanguageLevel, InputNumLevel)
 public:
  std::string text_key;
  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
