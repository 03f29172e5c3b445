/*
 * Tests filling numbers into translated patterns: placeholder syntax, the choice between singular
 * and plural, and the game's own counters in its six languages. Apply, ArgumentCount and
 * PluralForm are given patterns directly, while Format and Count look a key up in Localization
 * first, which is why those tests load a table. A pattern that can't be used gives no value at the
 * lower level and the bare number at the upper one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/data/Localization.h"
#include "game/data/TextFormat.h"

namespace {

TEST(TextFormat, PatternsFollowTheFormatSyntax) {
  struct Case {
    const char* pattern;
    std::vector<std::string> args;
    std::optional<std::string> out;
  };
  const Case cases[] = {
      {"Day {}", {"3"}, "Day 3"},
      {"第{}天", {"3"}, "第3天"},
      {"{1} of {0}", {"a", "b"}, "b of a"},
      {"{0}{0}", {"x"}, "xx"},
      {"{{}} {}", {"1"}, "{} 1"},
      {"no number", {"1"}, "no number"},
      {"{} and {}", {"1"}, std::nullopt},  // an argument short
      {"{2}", {"a", "b"}, std::nullopt},
      {"{} {0}", {"a"}, std::nullopt},     // automatic and manual numbering mixed
      {"{:>3}", {"a"}, std::nullopt},      // no format specs in texts
      {"open {", {"a"}, std::nullopt},
      {"close }", {"a"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(TextFormat::Apply(c.pattern, c.args), c.out);
  }
  // For numbered placeholders the count is the highest index plus one: {1} makes 2, whatever the
  // order.
  EXPECT_EQ(TextFormat::ArgumentCount("{1} of {0}"), 2);
  EXPECT_EQ(TextFormat::ArgumentCount("{} {}"), 2);
  EXPECT_EQ(TextFormat::ArgumentCount("plain"), 0);
  EXPECT_EQ(TextFormat::ArgumentCount("{x}"), std::nullopt);
}

// The bar separates the singular from the plural. Here 1 takes the first form, and 0 and 2 take
// the second.
TEST(TextFormat, PluralFormsByLanguage) {
  const char* en = "{} hint|{} hints";
  EXPECT_EQ(TextFormat::PluralForm(en, 1, "en"), "{} hint");
  EXPECT_EQ(TextFormat::PluralForm(en, 0, "en"), "{} hints");
  EXPECT_EQ(TextFormat::PluralForm(en, 2, "de"), "{} hints");
  EXPECT_EQ(TextFormat::PluralForm(en, 0, "pt"), "{} hints");  // "0 dicas" in Brazil
  EXPECT_EQ(TextFormat::PluralForm("{}个提示", 2, "cn"), "{}个提示");
  EXPECT_EQ(TextFormat::PluralForm("ヒント{}個", 5, "ja"), "ヒント{}個");
  // A single form serves every number, also in a language with a plural.
  EXPECT_EQ(TextFormat::PluralForm("Lv.{}", 7, "es"), "Lv.{}");
}

// Loads the real text table, so rewording a counter there can fail the tests that use this
// fixture.
class TextFormatTable : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(ZN_SOURCE_DIR "/resources/Config/TextConfig.csv", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    Localization::Init(s.str(), "en");
  }
  void TearDown() override { Localization::Clear(); }
};

// The game's own counters, as each language writes them: no number glued on in English word order,
// no space between a number and a Chinese or Japanese counter.
TEST_F(TextFormatTable, CountersReadAsEachLanguageWritesThem) {
  struct Case {
    const char* lang;
    const char* day;
    const char* one;
    const char* two;
    const char* points;
  };
  const Case cases[] = {
      {"en", "Day 1", "1 hint", "2 hints", "100 points"},
      {"cn", "第1天", "1个提示", "2个提示", "100分"},
      {"pt", "Dia 1", "1 dica", "2 dicas", "100 pontos"},
      {"es", "Día 1", "1 pista", "2 pistas", "100 puntos"},
      {"de", "Tag 1", "1 Tipp", "2 Tipps", "100 Punkte"},
      {"ja", "1日目", "ヒント1個", "ヒント2個", "100点"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // Format and Count take no language, so the current one has to be switched for each row.
    Localization::SetLanguage(c.lang);
    EXPECT_EQ(TextFormat::Format("dlg_back_day", {"1"}), c.day);
    EXPECT_EQ(TextFormat::Count("fmt_hints", 1), c.one);
    EXPECT_EQ(TextFormat::Count("fmt_hints", 2), c.two);
    EXPECT_EQ(TextFormat::Count("level_009_point", 100), c.points);
    EXPECT_EQ(TextFormat::Format("main_lv", {"9"}), "Lv.9");
  }
}

TEST_F(TextFormatTable, ABrokenPatternStillShowsTheNumbers) {
  // Replaces the real table with one row whose brace is left open. Applying it fails, and the
  // argument alone is shown, so the player still sees the 4.
  Localization::Init("Key,en\nbad,Day {\n", "en");
  EXPECT_EQ(TextFormat::Format("bad", {"4"}), "4");
  EXPECT_EQ(TextFormat::Count("bad", 4), "4");
}

}  // namespace
