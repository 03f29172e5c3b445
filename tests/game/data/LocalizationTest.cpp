/*
 * Tests the text table from raw lines to looked-up texts: how a line is split into cells, how
 * cells are cleaned, which language a lookup falls back to and how a bad table is reported. A last
 * test covers the mapping from system locale names to the game's languages. The table is held in
 * static state, so the fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/LanguageType.h"
#include "game/data/Localization.h"

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void TearDown() override { Localization::Clear(); }
};

// Spaces after a comma are dropped and those before one are kept, as in "b ". A quoted cell keeps
// its quotes and its inner comma but loses the spaces after the closing quote. Empty cells vanish
// instead of holding their place.
TEST_F(LocalizationTest, CellGrammar) {
  struct Case {
    const char* line;
    std::vector<std::string> cells;
  };
  const Case cases[] = {
      {"key,a,b", {"key", "a", "b"}},
      {"key,  a, b ", {"key", "a", "b "}},
      {"key,\"x, y\",z", {"key", "\"x, y\"", "z"}},
      {"key,\"say \"\"hi\"\"\"  ,z", {"key", "\"say \"\"hi\"\"\"", "z"}},
      {"key,,second", {"key", "second"}},
      {"key,a,", {"key", "a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Localization::SplitCells(c.line), c.cells);
  }
}

TEST_F(LocalizationTest, TextsAreCleanedAndLookedUp) {
  // The header has "EN" in capitals and a CRLF ending, and a blank line follows; none of this may
  // disturb the lookups. The "\\n" in a row is a backslash and an n in the table, which cleaning
  // turns into a line break.
  Localization::Init(
      "Key,EN,cn,de\r\n"
      "\n"
      "plain,Hello,你好,Hallo\n"
      "quoted,\"One, two\",\"一，二\",\"Eins, zwei\"\n"
      "doubled,\"say \"\"hi\"\"\",x,y\n"
      "lines,First\\nSecond##,第一\\n第二,Erste##\n"
      "skipped,,only-cn\n"
      "short,English only\n",
      "de");
  EXPECT_EQ(Localization::CurrentLanguage(), "de");
  EXPECT_EQ(Localization::GetText("plain"), "Hallo");
  EXPECT_EQ(Localization::GetText("plain", "cn"), "你好");
  EXPECT_EQ(Localization::GetText("quoted", "en"), "One, two");
  // Quotes are stripped from both ends, however many there are, while the pair inside stays
  // doubled.
  EXPECT_EQ(Localization::GetText("doubled", "en"), "say \"\"hi");
  EXPECT_EQ(Localization::GetText("lines", "en"), "First\nSecond");
  EXPECT_EQ(Localization::GetText("lines", "de"), "Erste");
  // The empty cell is dropped, so the second language's text lands in the first column.
  EXPECT_EQ(Localization::GetText("skipped", "en"), "only-cn");
  // Only one text is left in that row, so the second column has nothing.
  EXPECT_EQ(Localization::GetText("skipped", "cn"), "");
  EXPECT_EQ(Localization::GetText("short", "de"), "");
  // A language the table lacks reads the English column; a missing key gives the default.
  EXPECT_EQ(Localization::GetText("plain", "ja"), "Hello");
  EXPECT_EQ(Localization::GetText("missing"), "");
  EXPECT_EQ(Localization::GetText("missing", "", "fallback"), "fallback");

  Localization::SetLanguage("pt");
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_EQ(Localization::GetText("plain"), "Hello");
}

// Each bad table must do both: throw, and log exactly one error. A null message stands for a row
// with more cells than the header, where only the throw and the log prefix are checked.
TEST_F(LocalizationTest, MalformedTablesAreLoggedAndRaised) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"Key\nplain,Hello\n", "localization language not define!"},
      {"", "localization language not define!"},
      {"Key,en\na,1\na,2\n", "duplicate key:a"},
      {"Key,en\na,1,2\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> errors;
    auto old = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) {
      if (l == zn::LogLevel::Error) errors.push_back(m);
    });
    try {
      Localization::Init(c.text, "en");
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      if (c.message) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
    // Restored before the assertions, since a failing ASSERT_EQ leaves the function and the sink
    // would go on writing to a vector that no longer exists.
    zn::Debug::SetSink(old);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Localization] config parse error! "), std::string::npos) << errors[0];
  }
}

TEST(LanguageUtilTest, DeviceLanguageMapping) {
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("de_AT.UTF-8"), LanguageType::de);
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("ja_JP"), LanguageType::ja);
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("pt-BR"), LanguageType::pt);
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("es"), LanguageType::es);
  // Chinese systems start in English although the game has a cn language, as does the unnamed "C"
  // locale.
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("zh_CN.UTF-8"), LanguageType::en);
  EXPECT_EQ(LanguageUtil::FromSystemLanguage("C"), LanguageType::en);
  EXPECT_EQ(LanguageName(LanguageType::cn), "cn");
  EXPECT_EQ(LanguageFromName("ja"), LanguageType::ja);
  EXPECT_FALSE(LanguageFromName("fr"));
}

}  // namespace
