// Every level's walkthrough (tests/levels/NNN.script, Christmas levels in tests/levels/christmas/)
// wins its level the way a player would, after at least one wrong action; in all six languages, so no
// text breaks a level, and on the tall and the short screen too, where the play area follows the
// screen height. The levels come from the question files: a record without a walkthrough fails.
#include <cstdio>
#include <utility>

#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

struct WalkLevel {
  int number;
  bool christmas;
};

std::string ScriptPath(const WalkLevel& l) {
  char name[64];
  std::snprintf(name, sizeof name, "/tests/levels/%s%03d.script", l.christmas ? "christmas/" : "", l.number);
  return std::string(ZN_SOURCE_DIR) + name;
}

std::vector<WalkLevel> Levels(bool christmas) {
  const std::string file = christmas ? "/resources/Config/en/Activity/ChristQuestionConfig.json"
                                     : "/resources/Config/en/QuestionConfig.json";
  QuestionModelList list(ReadFile(ZN_SOURCE_DIR + file));
  std::vector<WalkLevel> out;
  for (int i = 1; i <= list.Count(); ++i) out.push_back({i, christmas});
  return out;
}

class Walkthrough : public ::testing::TestWithParam<WalkLevel> {
 protected:
  void TearDown() override { host.Close(); }
  LevelHost host;
};

TEST_P(Walkthrough, WinsAfterAWrongMove) {
  const WalkLevel l = GetParam();
  const std::string what = std::string(l.christmas ? "Christmas level " : "level ") + std::to_string(l.number);
  std::string script = ReadFile(ScriptPath(l));
  ASSERT_FALSE(script.empty()) << "no walkthrough for " << what << " (" << ScriptPath(l) << ")";
  // A walkthrough must try something wrong before it wins: an error, or a check that nothing was won.
  EXPECT_TRUE(script.find("expect errors") != std::string::npos || script.find("expect not-won") != std::string::npos)
      << what << " makes no wrong move";
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"}) {
    host.Open(lang);
    std::string log;
    EXPECT_EQ(host.Run(script, log), 0) << what << " in " << lang << ":\n" << log;
  }
  for (auto [w, h] : {std::pair{750, 1624}, std::pair{750, 1000}}) {
    host.Open("en", w, h);
    std::string log;
    EXPECT_EQ(host.Run(script, log), 0) << what << " on " << w << "x" << h << ":\n" << log;
  }
}

std::string Name(const ::testing::TestParamInfo<WalkLevel>& info) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%03d", info.param.christmas ? "Christmas" : "Level", info.param.number);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, Walkthrough, ::testing::ValuesIn(Levels(false)), Name);
INSTANTIATE_TEST_SUITE_P(Christmas, Walkthrough, ::testing::ValuesIn(Levels(true)), Name);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Walkthrough);

}  // namespace
}  // namespace zn::test
