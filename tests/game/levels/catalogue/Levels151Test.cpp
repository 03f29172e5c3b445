// The rules of levels 151-180 that a walkthrough does not reach: restarts, exact limits and odd cases.
#include "engine/ui/InputField.h"
#include "game/levels/catalogue/Level163.h"
#include "game/levels/common/TypedNumber.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

using Levels151 = LevelScene;

TEST(TypedNumber, ReadsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"410", 410},      {" 20 ", 20},  {"-3", -3},         {"+6", 6},          {"007", 7},
               {"", std::nullopt}, {" ", std::nullopt}, {"-", std::nullopt}, {"4.0", std::nullopt},
               {"6a", std::nullopt}, {"1 0", std::nullopt}, {"2147483647", 2147483647},
               {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(Levels151, TypedAnswersRejectWhatIsNoNumberAndRestartEmptiesTheField) {
  auto* l = Show<Level163>(163);
  ASSERT_NE(l, nullptr);
  ASSERT_NE(l->mInput.get(), nullptr);
  EXPECT_EQ(l->correctValue, 410);
  l->mInput->SetText("abc");
  Run("tap Panel/ok\nexpect errors 1\n");
  l->mInput->SetText("410");
  l->Refresh();
  EXPECT_EQ(l->mInput->text(), "");
  Run("tap Panel/ok\nexpect errors 2\nexpect not-won\n");
  l->mInput->SetText(" 410");
  Run("tap Panel/ok\nexpect won\n");
}

}  // namespace
}  // namespace zn::test
