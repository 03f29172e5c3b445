/*
 * Drives an InputField through injected pointer, key, text and composition events, then checks
 * focus, the stored text and what the label shows. The fixture's listeners log changed and ended
 * values, so the order and number of reports can be compared too. A tap has to give focus before
 * typing counts, and the helpers step frames after injecting so that results can be read straight
 * away.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

class InputFieldTest : public UiScene {
 public:
  void SetUp() override {
    UiScene::SetUp();
    GameObject* f = Element("Field", canvas, {0, 200}, {400, 80});
    field = f->AddComponent<InputField>();
    label = Element("Text", f, {0, 0}, {380, 60}, false)->AddComponent<TestLabel>();
    // Text and placeholder cover most of the field, so both are kept out of raycasts and a tap
    // lands on the field's own graphic.
    label->raycastTarget = false;
    hint = Element("Placeholder", f, {0, 0}, {380, 60}, false)->AddComponent<TestLabel>();
    hint->raycastTarget = false;
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    Frame();
  }
  void TapAt(Vec2 at) {
    Input::InjectPointerDown(0, Px(at));
    Frame();
    Input::InjectPointerUp(0, Px(at));
    Frame();
  }
  void Key(KeyCode k) {
    Input::InjectKey(k, true);
    Input::InjectKey(k, false);
    Frame(2);
  }
  void Type(const std::string& s) {
    Input::InjectText(s);
    Frame();
  }
  InputField* field = nullptr;
  TestLabel* label = nullptr;
  TestLabel* hint = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TapFocusesTypingEditsAndReturnEnds) {
  EXPECT_TRUE(hint->enabled());
  EXPECT_FALSE(field->isFocused());
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");

  TapAt({0, 200});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(Input::textInputActive());
  Type("ab");
  Type("c\td");  // a tab survives as typed
  EXPECT_EQ(field->text(), "abc\td");
  EXPECT_FALSE(hint->enabled());
  Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "abc\t");
  // The caret goes from 4 to 2, so X lands between b and c and leaves the caret at 3.
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  Type("X");
  EXPECT_EQ(field->text(), "abXc\t");
  EXPECT_EQ(field->caretPosition(), 3);
  Key(KeyCode::Home);
  Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "bXc\t");
  Key(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(Input::textInputActive());
  // One entry per edit: a typed string counts once however many characters it has, and caret moves
  // add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc\td", "abc\t", "abXc\t", "bXc\t"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"bXc\t"}));
  EXPECT_EQ(label->text, "bXc\t");  // no caret once unfocused
}

TEST_F(InputFieldTest, TapElsewhereEndsEditBeforeTheClick) {
  auto* ok = Element("Ok", canvas, {0, -200}, {200, 100})->AddComponent<Button>();
  // The start value tells a click that never came from one that came before the edit ended.
  std::string atClick = "-";
  ok->onClick.AddListener([&] { atClick = ends.empty() ? "not ended" : ends.back(); });
  Frame();
  TapAt({0, 200});
  Type("37");
  TapAt({0, -200});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(atClick, "37");
}

TEST_F(InputFieldTest, ContentTypeAndCharacterLimit) {
  struct Case {
    InputField::ContentType type;
    int limit;
    const char* typed;
    const char* expected;
  };
  using T = InputField::ContentType;
  // A limit of 0 means none. In the Pin row the letter is dropped before counting: 12a345 becomes
  // 12345 and then 1234, whereas cutting first would leave 123.
  const Case cases[] = {
      {T::Standard, 0, "Hé 世界!", "Hé 世界!"},
      {T::Standard, 4, "abcdef", "abcd"},
      {T::Standard, 3, "世界世界", "世界世"},  // counts characters, not bytes
      {T::IntegerNumber, 0, "-12-3a4", "-1234"},
      {T::DecimalNumber, 0, "1.2.3", "1.23"},
      {T::Alphanumeric, 0, "a b_c9", "abc9"},
      {T::Pin, 4, "12a345", "1234"},
      {T::EmailAddress, 0, "me @x.io", "me@x.io"},
  };
  for (const Case& c : cases) {
    field->SetText("");
    field->contentType = c.type;
    field->characterLimit = c.limit;
    TapAt({0, 200});
    Type(c.typed);
    EXPECT_EQ(field->text(), c.expected) << c.typed;
    Key(KeyCode::Return);
  }
  // Program-set text obeys the same rules.
  field->contentType = T::IntegerNumber;
  field->characterLimit = 2;
  // Filter first, then limit: x375 gives 375 and then 37; cutting to two characters first would
  // leave just 3.
  field->SetText("x375");
  EXPECT_EQ(field->text(), "37");
}

TEST_F(InputFieldTest, CompositionCaretAndPasswordMask) {
  field->caretBlinkRate = 0;  // caret always on
  TapAt({0, 200});
  Type("ab");
  Input::InjectComposition("に");
  Frame();
  // The pending composition shows in the label, with the caret behind it, but stays out of text().
  EXPECT_EQ(label->text, "abに|");
  EXPECT_EQ(field->text(), "ab");
  Input::InjectComposition("");
  Type("日");
  EXPECT_EQ(label->text, "ab日|");
  field->contentType = InputField::ContentType::Password;
  Frame();
  // One star per character, not per byte: 日 takes three bytes in UTF-8 yet adds one star.
  EXPECT_EQ(label->text, "***|");
  Key(KeyCode::Return);
  EXPECT_EQ(label->text, "***");
  EXPECT_EQ(field->text(), "ab日");
}

TEST_F(InputFieldTest, NonInteractableFieldIgnoresTaps) {
  field->SetInteractable(false);
  TapAt({0, 200});
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace zn::test
