// A single-line text entry: a tap focuses it (and asks the platform for text input), typed text is
// validated by the content type and cut at the character limit, Backspace/Delete/arrows/Home/End
// edit at the caret, Return or a tap elsewhere ends the edit. The label shows the text (masked for
// passwords) with the IME composition at the caret and a blinking caret bar while focused; the
// placeholder shows while the text is empty.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"

namespace zn {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public IUpdateSelectedHandler {
  ZN_COMPONENT(InputField, Selectable)
 public:
  enum class ContentType { Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin };
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<InputField>& r);
  uint8_t UpdateMask() const override { return kLateUpdate; }

  Ref<Graphic> textComponent;  // a label implementing ITextLabel
  Ref<Graphic> placeholder;
  int characterLimit = 0;  // in characters; 0 = no limit
  ContentType contentType = ContentType::Standard;
  float caretBlinkRate = 0.85f;  // blinks per second
  PersistentEvent<const std::string&> onValueChanged;
  PersistentEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  void SetTextWithoutNotify(const std::string& t);
  void Clear() { SetText(""); }
  bool isFocused() const { return focused_; }
  int caretPosition() const { return caret_; }  // in characters
  void SetCaretPosition(int p);
  void ActivateInputField();
  void DeactivateInputField();
  // What the label shows now (text, composition and caret).
  std::string DisplayText() const;

  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnUpdateSelected(BaseEventData& e) override;

 private:
  bool Accepts(char32_t c, int at) const;
  void Insert(const std::string& utf8);
  void ApplyText(std::string t, bool notify);
  void UpdateLabel();
  std::string text_;
  int caret_ = 0;
  bool focused_ = false;
  float focusTime_ = 0;
  std::string shown_;
};

}  // namespace zn
