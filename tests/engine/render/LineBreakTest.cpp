#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/LineBreak.h"

using namespace zn;

namespace {

// Debian's unicode-data (installed by scripts/install-deps) carries the Unicode line-breaking test
// cases: "× 0041 ÷ 0020 ..." with × for no break and ÷ for a break before the next code point.
constexpr const char* kConformanceFile = "/usr/share/unicode/auxiliary/LineBreakTest.txt";

TEST(LineBreak, FollowsTheUnicodeConformanceCases) {
  std::ifstream in(kConformanceFile);
  ASSERT_TRUE(in) << kConformanceFile << " is missing: run scripts/install-deps";
  std::string line;
  int cases = 0, failures = 0, numberTailored = 0;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::u32string text;
    std::vector<uint8_t> expected;
    std::string w;
    while (words >> w) {
      if (w == "\xC3\x97") expected.push_back(0);        // ×
      else if (w == "\xC3\xB7") expected.push_back(1);   // ÷
      else text += char32_t(std::stoul(w, nullptr, 16));
    }
    if (text.empty()) continue;
    ASSERT_EQ(expected.size(), text.size() + 1) << line;
    ++cases;
    BreakChances b = FindBreaks(text, "");
    for (size_t i = 1; i <= text.size(); ++i) {
      if (b.line[i] == expected[i]) continue;
      // ICU keeps a hyphen, comma or full stop with what follows the way numbers read ("-5", ".25",
      // "1,000"): the regular-expression form of the number rule that the standard allows as a
      // tailoring, and ICU's own conformance run lists these cases as known. Anything else fails.
      size_t k = i - 1;
      while (k > 0 && text[k] == 0x0308) --k;
      auto numberMark = [](char32_t c) { return c == U'-' || c == U',' || c == U'.'; };
      bool beforeNumber = numberMark(text[i - 1]) || (i < text.size() && text[i] == U'.' && i + 1 < text.size() &&
                                                       text[i + 1] >= U'0' && text[i + 1] <= U'9');
      if (numberMark(text[k]) || beforeNumber) {
        ++numberTailored;
      } else if (++failures <= 10) {
        ADD_FAILURE() << "at code point " << i << ": " << line;
      }
      break;
    }
  }
  EXPECT_GT(cases, 7000);
  EXPECT_EQ(failures, 0) << "of " << cases << " cases";
  EXPECT_LE(numberTailored, 30);
}

TEST(LineBreak, ChineseAndJapaneseTailoring) {
  // Strict rules: no break before small kana, the long vowel mark or a closing mark.
  auto at = [](std::u32string_view t, const char* lang, size_t i) { return FindBreaks(t, lang).line[i] != 0; };
  EXPECT_FALSE(at(U"キャット", "ja", 1));
  EXPECT_FALSE(at(U"キャット", "ja", 2));
  EXPECT_TRUE(at(U"キャット", "ja", 3));
  EXPECT_FALSE(at(U"スーパー", "ja", 1));
  EXPECT_FALSE(at(U"はい。", "ja", 2));
  // A number keeps its counter, with or without a space; elsewhere a digit breaks as usual.
  EXPECT_FALSE(at(U"2 个提示", "cn", 2));
  EXPECT_FALSE(at(U"3日目", "ja", 1));
  EXPECT_FALSE(at(U"ヒントを2つ", "ja", 5));
  EXPECT_TRUE(at(U"2 个提示", "", 2));
  EXPECT_TRUE(at(U"提示2", "cn", 2));
  // Word boundaries come from the dictionary.
  auto words = FindBreaks(U"隐私政策", "cn").word;
  EXPECT_TRUE(words[2]);
  EXPECT_FALSE(words[1]);
}

}  // namespace
