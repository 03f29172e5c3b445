/*
 * Pins down text formatting, cutting, parsing and readable type names with tables of input and
 * expected output. Much of it concerns failure: a bad format comes back unchanged, a bad number or
 * date gives the caller's fallback, and one bad part empties a whole split list. The text helpers
 * are tested with Chinese characters, because these take several bytes in UTF-8 and must not be
 * cut apart.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/framework/ext/StringExtension.h"
#include "game/framework/ext/TypeExtension.h"

namespace {

TEST(StringExtensionTest, CompositeFormat) {
  struct Case {
    const char* format;
    FormatArgs args;
    const char* expected;
  };
  // F rounds to the given decimals, so 1.67 becomes 2 and 99.4 becomes 99. D pads the digits
  // without counting the sign, so -12 with D4 is -0012. Doubled braces stand for literal ones.
  const Case cases[] = {
      {"{0}%", {100.0 * 1 / 60}, "1.6666666666666667%"},
      {"{0:F0}%", {100.0 * 1 / 60}, "2%"},
      {"{0:F0}", {99.4}, "99"},
      {"{0:F2}", {0.5f}, "0.50"},
      {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
      {"{0:D4}", {-12}, "-0012"},
      {"{0:00}", {7}, "07"},
      {"Lv.{0}", {12}, "Lv.12"},
      {"{1} {0} {{x}}", {"a", "b"}, "b a {x}"},
      {"{0}_delay_{1}", {"Toast", 0.5f}, "Toast_delay_0.5"},
      {"{0}", {true}, "True"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(StringExtension::Format(c.format, c.args), c.expected);
  }
  // Failures leave the text unchanged.
  EXPECT_EQ(StringExtension::Format("{1}", FormatArgs{1}), "{1}");
  // A brace that is never closed, an unknown specifier and a missing argument all count as
  // failures.
  EXPECT_EQ(StringExtension::Format("{0", FormatArgs{1}), "{0");
  EXPECT_EQ(StringExtension::Format("{0:Q}", FormatArgs{1}), "{0:Q}");
  EXPECT_EQ(StringExtension::Format("{0}", FormatArgs{}), "{0}");
}

TEST(StringExtensionTest, TextHelpers) {
  // The length counts characters, not bytes: the two kept here take six bytes in UTF-8.
  EXPECT_EQ(StringExtension::Cut("汉字abc", 2), "汉字");
  // Asking for more than there is gives the whole text, and a negative length gives an empty one.
  EXPECT_EQ(StringExtension::CutLast("abc", 5), "abc");
  EXPECT_EQ(StringExtension::Cut("abc", -1), "");
  EXPECT_TRUE(StringExtension::HasChinese("ab中"));
  // Japanese kana do not count as Chinese.
  EXPECT_FALSE(StringExtension::HasChinese("abcひ"));
  EXPECT_EQ(StringExtension::ToInt(" 42 ", -1), 42);
  EXPECT_EQ(StringExtension::ToInt("4x", -1), -1);
  EXPECT_EQ(StringExtension::ReplaceIgnoreCase("abABaB", "ab", "-"), "--aB");
  EXPECT_TRUE(StringExtension::EqualsIgnoreCase("Hello", "hELLO"));
  // Whole characters are reversed. Reversing bytes would break the middle one.
  EXPECT_EQ(StringExtension::Reverse("a汉b"), "b汉a");
}

TEST(StringExtensionTest, SplitToConvertsEveryPartOrNothing) {
  using V = std::vector<int>;
  EXPECT_EQ(StringExtension::SplitTo<int>("1, 2,3"), (V{1, 2, 3}));
  // The second argument is a set of separators, so both ; and | split the text.
  EXPECT_EQ(StringExtension::SplitTo<int>("1;2|3", ";|"), (V{1, 2, 3}));
  EXPECT_EQ(StringExtension::SplitTo<int>("1,,2", StringExtension::SplitOptions::RemoveEmptyEntries), (V{1, 2}));
  EXPECT_TRUE(StringExtension::SplitTo<int>("1,,2").empty()) << "an empty part is no number";
  EXPECT_TRUE(StringExtension::SplitTo<int>("1,x").empty());
  EXPECT_EQ(StringExtension::SplitTo<float>("0.5,2"), (std::vector<float>{0.5f, 2.f}));
  EXPECT_EQ(StringExtension::SplitTo<bool>("True,false"), (std::vector<bool>{true, false}));
  EXPECT_EQ(StringExtension::SplitTo<std::string>("a,b"), (std::vector<std::string>{"a", "b"}));
}

TEST(StringExtensionTest, ToDateTimeAndIsDateTime) {
  // The fallback also serves as the sign of failure, so no valid row of the table may name the
  // epoch itself.
  const DateTime fallback = DateTime::UnixEpoch();
  struct Case {
    const char* text;
    bool parses;
  };
  // 2024 is a leap year and 2023 is not, so the same day and month parse in one and fail in the
  // other.
  for (auto c : std::initializer_list<Case>{{"2024-02-29 13:05:09", true},
                                            {"2024/02/29 13:05:09", true},
                                            {"2024-02-29T13:05:09", true},
                                            {"2024-02-29", true},
                                            {"2023-02-29", false},
                                            {"yesterday", false},
                                            {"", false}}) {
    DateTime d = StringExtension::ToDateTime(c.text, fallback);
    EXPECT_EQ(!(d == fallback), c.parses) << c.text;
    if (c.parses) {
      CivilTime f = d.Fields();
      EXPECT_EQ(f.year, 2024) << c.text;
      EXPECT_EQ(f.month, 2);
      EXPECT_EQ(f.day, 29);
    }
  }
  CivilTime t = StringExtension::ToDateTime("2024-02-29 13:05:09").Fields();
  // Packs the time into one number to compare it at once: 13 * 10000 + 5 * 100 + 9 = 130509.
  EXPECT_EQ(t.hour * 10000 + t.minute * 100 + t.second, 130509);
  // The Z fixes the text to UTC, so the expected milliseconds do not depend on the machine's time
  // zone.
  EXPECT_EQ(StringExtension::ToDateTime("2024-02-29T13:05:09Z").unixMs(), 1709211909000);
  EXPECT_TRUE(StringExtension::IsDateTime("29.02.2024", "dd.MM.yyyy"));
  EXPECT_FALSE(StringExtension::IsDateTime("2024-02-29", "dd.MM.yyyy"));
}

template <class T>
struct Box {};
namespace inner {
struct Ball {};
}  // namespace inner

TEST(TypeExtensionTest, ReadableNames) {
  EXPECT_EQ(TypeExtension::ReadableName<inner::Ball>(), "Ball");
  EXPECT_EQ(TypeExtension::ReadableName<Box<inner::Ball>>(), "Box<Ball>");
  // The pattern replaces the angle brackets around the arguments, and does so at both levels of
  // nesting.
  EXPECT_EQ(TypeExtension::ReadableName<Box<Box<int>>>("[{0}]"), "Box[Box[int]]");
  EXPECT_EQ(TypeExtension::ReadableNameOf("std::optional<int>"), "int");
  EXPECT_EQ(TypeExtension::ReadableNameOf("zn::Pair<a::B, c::D>"), "Pair<B>");
}

}  // namespace
