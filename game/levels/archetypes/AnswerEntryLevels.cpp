/*
 * Checks an answer that the player enters and reports it through the level page's Completion or
 * ShowError. The picker level keeps a counter that its buttons change and its OK compares with the
 * answer; a right number may first play a swap of two pictures as a routine, and completion then
 * waits for its end. The text level compares typed and expected text after bringing both to one
 * form, and its localized variant fills in the expected text at Start. Refresh puts the entry back
 * to its empty state in both kinds.
 */
#include "game/levels/archetypes/AnswerEntryLevels.h"

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/data/Localization.h"

using namespace zn;

ZN_REGISTER(SelectNumLevel)
ZN_REGISTER(InputNumLevel)
ZN_REGISTER(InputNumMutiLanguageLevel)

namespace {
// Gives null when the parent, the path or the component is absent, so callers test the result and
// a level may lack any of these parts.
template <class T>
T* ChildComponent(GameObject* parent, const char* path) {
  GameObject* g = parent ? parent->Find(path) : nullptr;
  return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace

// ---- SelectNumLevel ----

void SelectNumLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("selectNumObject", selectNumObject);
  v("answer", answer);
  v("leftControl", leftControl);
  v("leftPos", leftPos);
  v("rightControl", rightControl);
  v("rightPos", rightPos);
  v("_plus", _plus);
  v("_reduce", _reduce);
  v("_okBtn", _okBtn);
  v("_numText", _numText);
  v("_num", _num);
}

void SelectNumLevel::Methods(MethodRegistrar<SelectNumLevel>& r) {
  r.Add("Plus", &SelectNumLevel::Plus);
  r.Add("Reduce", &SelectNumLevel::Reduce);
  r.Add("Ok", &SelectNumLevel::Ok);
}

void SelectNumLevel::Awake() {
  LevelBasePage::Awake();
  // The home positions must be read before the Refresh at the end of Awake, which moves both
  // controls to leftPos and rightPos.
  if (leftControl) leftPos = leftControl->localPosition().xy();
  if (rightControl) rightPos = rightControl->localPosition().xy();
  GameObject* picker = selectNumObject.get();
  _plus = ChildComponent<Button>(picker, "plus");
  _reduce = ChildComponent<Button>(picker, "reduce");
  _okBtn = ChildComponent<Button>(picker, "ok");
  _numText = ChildComponent<Text>(picker, "numbg/Text");
  if (_plus) _plus->onClick.AddListener(Callback<>::Bind(this, &SelectNumLevel::Plus));
  if (_reduce) _reduce->onClick.AddListener(Callback<>::Bind(this, &SelectNumLevel::Reduce));
  if (_okBtn) _okBtn->onClick.AddListener(Callback<>::Bind(this, &SelectNumLevel::Ok));
  Refresh();
}

void SelectNumLevel::ShowNum() {
  if (_numText) _numText->SetText(std::to_string(_num));
}

void SelectNumLevel::Plus() {
  _num += 1;
  ShowNum();
}

void SelectNumLevel::Reduce() {
  // The number stops at 0, so a negative answer could not be entered; Plus has no upper limit.
  _num = std::max(_num - 1, 0);
  ShowNum();
}

void SelectNumLevel::Ok() {
  if (_num != answer) {
    ShowError({});
    return;
  }
  if (leftControl && rightControl) {
    // One swap at a time: a second OK during the swap must not speed it up.
    StopRoutine("showSuc");
    StartRoutine(ShowSuc(), "showSuc");
  } else {
    // Without both pictures there is nothing to swap, so the level completes at once.
    Completion({});
  }
}

Routine SelectNumLevel::ShowSuc() {
  for (;;) {
    // The references are read again on each pass because either picture may be destroyed while the
    // routine waits for the next frame.
    Transform* l = leftControl.get();
    Transform* r = rightControl.get();
    if (!l || !r) co_return;
    Vec3 toRight{rightPos, 0}, toLeft{leftPos, 0};
    // Each step covers a share of what is left and so never quite arrives; half a unit counts as
    // there. A gap of 200 needs roughly 200 frames, and both pictures must be close before the
    // level completes.
    if (Vec3::Distance(l->localPosition(), toRight) <= 0.5f && Vec3::Distance(r->localPosition(), toLeft) <= 0.5f) {
      Completion({});
      co_return;
    }
    // 3 % of the remaining way per frame along arcs about the parent's origin.
    l->SetLocalPosition(Vec3::Slerp(l->localPosition(), toRight, 0.03f));
    r->SetLocalPosition(Vec3::Slerp(r->localPosition(), toLeft, 0.03f));
    co_await NextFrame();
  }
}

void SelectNumLevel::Refresh() {
  LevelBasePage::Refresh();
  // The swap has to stop before the positions are reset, or it would carry the pictures off again
  // and complete the level.
  StopRoutine("showSuc");
  if (leftControl && rightControl) {
    leftControl->SetLocalPosition(Vec3{leftPos, leftControl->localPosition().z});
    rightControl->SetLocalPosition(Vec3{rightPos, rightControl->localPosition().z});
  }
  _num = 0;
  ShowNum();
}

// ---- InputNumLevel ----

namespace {
// The upper-case form of a code point (Latin, Greek, Cyrillic and full-width letters).
uint32_t UpperCodePoint(uint32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Latin-1 pairs lie 32 apart, as 0xE9 and 0xC9; 0xF7 is the division sign and has no capital.
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  // The capital of this letter lies outside Latin-1, so the fixed distance does not apply.
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs upper/lower on even/odd code points, shifted by one in two runs.
    bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    // In these runs the capital is the odd one: 0x13A becomes 0x139, and 0x139 stays.
    if (oddRun) return (c % 2 == 0) ? c - 1 : c;
    // These four have no capital beside them, so the even/odd rule would turn them into unrelated
    // letters.
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  // Final sigma, 0x3C2, is left alone because 32 below it there is no letter.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // This Cyrillic run lies 80 above its capitals: 0x451 becomes 0x401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c >= 0xFF41 && c <= 0xFF5A) return c - 32;
  return c;
}

}  // namespace

std::string InputNumLevel::Normalise(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t c;
    // The loop has no step of its own; decoding moves i past the character just read.
    zn::DecodeUtf8At(s, i, c);
    if (c != ' ') zn::AppendUtf8(out, UpperCodePoint(c));
  }
  return out;
}

void InputNumLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("inputNum", inputNum);
  v("answer", answer);
  v("_inputField", _inputField);
}

void InputNumLevel::Methods(MethodRegistrar<InputNumLevel>& r) { r.Add("Ok", &InputNumLevel::Ok); }

void InputNumLevel::Awake() {
  LevelBasePage::Awake();
  GameObject* panel = inputNum.get();
  _inputField = ChildComponent<InputField>(panel, "InputField");
  // Ok is virtual, so a derived level's override runs when the button is pressed.
  if (auto* ok = ChildComponent<Button>(panel, "ok")) ok->onClick.AddListener(Callback<>::Bind(this, &InputNumLevel::Ok));
}

void InputNumLevel::Ok() {
  std::string typed = _inputField ? _inputField->text() : std::string();
  // Both sides get the same treatment, so a typed "a b1" matches the answer "AB 1". A missing
  // field counts as empty text.
  if (Normalise(answer) == Normalise(typed)) Completion({});
  else ShowError({});
}

void InputNumLevel::Refresh() {
  LevelBasePage::Refresh();
  if (_inputField) _inputField->SetText("");
}

// ---- InputNumMutiLanguageLevel ----

void InputNumMutiLanguageLevel::Fields(FieldVisitor& v) {
  Base::Fields(v);
  v("text_key", text_key);
}

void InputNumMutiLanguageLevel::Start() {
  InputNumLevel::Start();
  // Fixed now: a later language switch does not change the answer.
  answer = Localization::GetText(text_key);
}
