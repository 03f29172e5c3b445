/*
 * Holds the text being edited as UTF-8 but does each edit on decoded characters, so the caret and
 * the limit count characters rather than bytes. Program-set text goes through ApplyText and typed
 * text through Insert, and both filter with Accepts. Selection and focus drive each other:
 * activating selects the object, and the select and deselect callbacks lead back to activation and
 * deactivation. The label is written only from UpdateLabel, which compares DisplayText with the
 * string last shown.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"

ZN_ENUM_NAMES(zn::InputField::ContentType,
              "Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin")

namespace zn {

ZN_REGISTER(InputField)

namespace {

// Stray bytes of malformed text are dropped, so editing never shows replacement marks.
std::u32string Decode(const std::string& s) { return zn::DecodeUtf8(s, zn::BadUtf8::Skip); }
std::string Encode(const std::u32string& s) { return zn::EncodeUtf8(s); }

bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
bool AsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

void InputField::Fields(FieldVisitor& v) {
  Selectable::Fields(v);
  v("textComponent", textComponent);
  v("placeholder", placeholder);
  // Visits the stored string itself, not SetText, so a value written through the visitor gets
  // neither the content check nor onValueChanged.
  v("text", text_);
  v("characterLimit", characterLimit);
  v("contentType", contentType);
  v("caretBlinkRate", caretBlinkRate);
  v("onValueChanged", onValueChanged);
  v("onEndEdit", onEndEdit);
}

void InputField::Methods(MethodRegistrar<InputField>& r) {
  r.Add("SetText", &InputField::SetText);
  r.Add("Clear", &InputField::Clear);
  r.Add("ActivateInputField", &InputField::ActivateInputField);
  r.Add("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::Start() {
  // The caret counts decoded characters, so it starts after the last one even when the text has
  // multi-byte characters.
  caret_ = int(Decode(text_).size());
  UpdateLabel();
}

// Decides on one character, with `at` as its index in the text. It also reads text_, so callers
// must bring text_ up to date before each call, or the "only one '-' or '.'" rules would look at
// old text.
bool InputField::Accepts(char32_t c, int at) const {
  if (c == '\r') return false;
  if (c < 0x20 && c != '\t' && c != '\n') return false;
  if (c == 0x7F) return false;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      return true;
    case ContentType::Pin:
      return Digit(c);
    case ContentType::IntegerNumber:
      // Searching the UTF-8 bytes is enough here, because an ASCII byte never occurs inside a
      // multi-byte sequence.
      return Digit(c) || (c == '-' && at == 0 && text_.find('-') == std::string::npos);
    case ContentType::DecimalNumber:
      return Digit(c) || (c == '-' && at == 0 && text_.find('-') == std::string::npos) ||
             (c == '.' && text_.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
      return Digit(c) || AsciiLetter(c);
    case ContentType::Name:
      // Everything from 0x80 up passes, which lets in accented and non-Latin letters without a
      // table.
      return AsciiLetter(c) || c == ' ' || c == '\'' || c >= 0x80;
    case ContentType::EmailAddress:
      // Checks the character set only; the shape of the address, such as the number of '@' signs,
      // is not looked at.
      return Digit(c) || AsciiLetter(c) || std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.@").find(c) != std::u32string_view::npos;
  }
  return true;
}

// Takes its own copy of the text, since text_ is emptied below and the caller may have passed a
// reference to it.
void InputField::ApplyText(std::string t, bool notify) {
  // Validate as if typed, so a program-set value obeys the same rules.
  std::u32string in = Decode(t), out;
  std::string saved = std::move(text_);
  text_.clear();
  for (char32_t c : in) {
    // The limit counts accepted characters, not input ones: with a limit of 3 and IntegerNumber,
    // "1a2b3c4" becomes "123".
    if (characterLimit > 0 && int(out.size()) >= characterLimit) break;
    if (!Accepts(c, int(out.size()))) continue;
    out.push_back(c);
    text_ = Encode(out);
  }
  text_ = Encode(out);
  caret_ = std::clamp(caret_, 0, int(out.size()));
  // While unfocused the caret follows the end of the new text; while focused it keeps its place,
  // only clamped to the new length.
  if (!focused_) caret_ = int(out.size());
  bool changed = text_ != saved;
  UpdateLabel();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& t) { ApplyText(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { ApplyText(t, false); }

void InputField::SetCaretPosition(int p) {
  caret_ = std::clamp(p, 0, int(Decode(text_).size()));
  UpdateLabel();
}

void InputField::Insert(const std::string& utf8) {
  std::u32string cur = Decode(text_);
  bool changed = false;
  for (char32_t c : Decode(utf8)) {
    if (characterLimit > 0 && int(cur.size()) >= characterLimit) break;
    // Refreshed for each character, so a pasted "1.2.3" in a DecimalNumber field has its second
    // dot refused and gives "1.23".
    text_ = Encode(cur);  // Accepts looks at the current text
    if (!Accepts(c, caret_)) continue;
    cur.insert(cur.begin() + caret_, c);
    ++caret_;
    changed = true;
  }
  text_ = Encode(cur);
  if (changed) {
    UpdateLabel();
    onValueChanged.Invoke(text_);
  }
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem::Get().currentSelectedGameObject() != gameObject())
    EventSystem::Get().SetSelectedGameObject(gameObject());  // OnSelect comes back here
  // If selecting the object already came back through OnSelect, the nested call did the focusing
  // and this one stops here.
  if (focused_) return;
  focused_ = true;
  focusTime_ = Time::unscaledTime;
  caret_ = int(Decode(text_).size());
  Input::SetTextInputActive(true);
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event and the deselection below, so a nested call arriving through
  // OnDeselect returns at once and onEndEdit fires once per edit.
  focused_ = false;
  Input::SetTextInputActive(false);
  UpdateLabel();
  onEndEdit.Invoke(text_);
  // Looked up after onEndEdit, because a handler may have moved the selection to another object,
  // which must then keep it.
  if (EventSystem::Get().currentSelectedGameObject() == gameObject()) EventSystem::Get().SetSelectedGameObject(nullptr);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A focused field that gets disabled still ends its edit, so text input is switched off and
  // onEndEdit fires.
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData&) { ActivateInputField(); }
void InputField::OnDeselect(BaseEventData&) { DeactivateInputField(); }

void InputField::OnUpdateSelected(BaseEventData& e) {
  if (!focused_) return;
  e.Use();
  int len = int(Decode(text_).size());
  if (Input::GetKeyDown(KeyCode::Return)) {
    DeactivateInputField();
    return;
  }
  // Escape ends the edit just as Return does: the typed text stays and onEndEdit receives it.
  if (Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    std::u32string cur = Decode(text_);
    cur.erase(cur.begin() + caret_ - 1);
    --caret_;
    text_ = Encode(cur);
    onValueChanged.Invoke(text_);
  }
  // Decodes again, because Backspace or an onValueChanged handler may have changed the text in
  // this same call.
  if (Input::GetKeyDown(KeyCode::Delete) && caret_ < int(Decode(text_).size())) {
    std::u32string cur = Decode(text_);
    cur.erase(cur.begin() + caret_);
    text_ = Encode(cur);
    onValueChanged.Invoke(text_);
  }
  // The arrow and End keys need the length after the deletions above.
  len = int(Decode(text_).size());
  if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(len, caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = len;
  if (!Input::inputString().empty()) Insert(Input::inputString());
  UpdateLabel();
}

std::string InputField::DisplayText() const {
  std::u32string body = Decode(text_);
  // One star per character, not per byte, so the caret index fits the masked text too.
  if (contentType == ContentType::Password) body.assign(body.size(), U'*');
  int at = std::clamp(caret_, 0, int(body.size()));
  if (focused_) {
    std::u32string comp = Decode(Input::compositionString());
    body.insert(at, comp);
    // The caret bar goes after the composition: "ab" with the caret at 1 and "xy" being composed
    // shows "axy|b".
    at += int(comp.size());
    float half = caretBlinkRate > 0 ? 0.5f / caretBlinkRate : 1e9f;
    // Time counts from focusing, so the bar starts visible. At 0.85 blinks per second half a
    // period is about 0.59 s: shown at 0.3 s, hidden at 0.7 s. A rate of zero or less gives a huge
    // half period, which keeps the bar on.
    bool on = std::fmod(Time::unscaledTime - focusTime_, 2 * half) < half;
    if (on) body.insert(body.begin() + at, U'|');
  }
  return Encode(body);
}

void InputField::UpdateLabel() {
  std::string shown = DisplayText();
  bool empty = text_.empty() && !(focused_ && !Input::compositionString().empty());
  // Done before the early return, since an empty field shows the same empty string as at the start
  // and its placeholder must still be switched on.
  if (Graphic* p = placeholder.get()) p->SetEnabled(empty);
  if (shown == shown_) return;
  shown_ = shown;
  if (auto* label = dynamic_cast<ITextLabel*>(textComponent.get())) label->SetLabelText(shown);
}

// The blink and the IME composition change without any edit, so the label is checked every frame.
void InputField::LateUpdate() { UpdateLabel(); }

}  // namespace zn
