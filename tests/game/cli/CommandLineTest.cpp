/*
 * Feeds argument lists to ParseCommandLine and checks the fields it fills in, or that it refuses
 * them with a short message. Nothing is launched.
 */
#include <gtest/gtest.h>

#include "game/cli/CommandLine.h"

namespace {

TEST(CommandLine, AcceptsEveryDocumentedOption) {
  CommandLine c;
  std::string err;
  ASSERT_TRUE(ParseCommandLine({"--headless", "--script", "s.txt", "--level", "12", "--christmas", "--lang", "ja",
                                "--data-dir", "/tmp/x", "--seed", "42", "--ads", "none"},
                               c, err))
      << err;
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.script, "s.txt");
  EXPECT_EQ(c.level, 12);
  EXPECT_TRUE(c.christmas);
  EXPECT_EQ(c.lang, "ja");
  EXPECT_EQ(c.dataDir, "/tmp/x");
  EXPECT_EQ(c.seed, 42u);
  EXPECT_EQ(c.ads, AdsMode::None);

  CommandLine s;
  ASSERT_TRUE(ParseCommandLine({"--screenshot", "o.png", "--level", "3", "--frames", "10", "--size", "300x600"}, s, err));
  EXPECT_EQ(s.width, 300);
  EXPECT_EQ(s.height, 600);
  EXPECT_EQ(s.frames, 10);
  // No --headless is given here, so the flag has to follow from the script option.
  CommandLine k;
  ASSERT_TRUE(ParseCommandLine({"--script", "-"}, k, err));
  EXPECT_TRUE(k.headless);  // a script always runs headless
}

TEST(CommandLine, RejectsMalformedInputWithOneLine) {
  // Besides unknown names and missing values there are values just out of range: level 0, a width
  // of 0 and a negative seed. The screenshot row is spelled correctly but stands without the
  // options that accompany it in the accepted case.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},           {"--level"},          {"--level", "x"},    {"--level", "0"},
      {"--lang", "fr"},      {"--ads", "sometimes"}, {"--size", "100"}, {"--size", "0x100"},
      {"--seed", "-1"},      {"--screenshot", "a.png"}, {"--frames", "3e"}, {"--data-dir", ""},
  };
  for (auto& args : bad) {
    CommandLine c;
    std::string err;
    EXPECT_FALSE(ParseCommandLine(args, c, err)) << args[0];
    EXPECT_FALSE(err.empty());
    // The message has to fit on one line, so it must not contain a line break.
    EXPECT_EQ(err.find('\n'), std::string::npos);
  }
}

}  // namespace
