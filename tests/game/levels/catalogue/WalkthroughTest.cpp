// Every level's walkthrough (tests/levels/NNN.script) wins its level the way a player would, after
// at least one wrong action; in all six languages, so no text breaks a level, and on the tall and the
// short screen too, where the play area follows the screen height.
#include <cstdio>
#include <utility>

#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

std::string ScriptOf(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "/tests/levels/%03d.script", n);
  return ReadFile(std::string(ZN_SOURCE_DIR) + name);
}

class Walkthrough : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { host.Close(); }
  LevelHost host;
};

TEST_P(Walkthrough, WinsAfterAWrongMove) {
  std::string script = ScriptOf(GetParam());
  ASSERT_FALSE(script.empty()) << "no walkthrough for level " << GetParam();
  // A walkthrough must try something wrong before it wins.
  EXPECT_NE(script.find("expect errors"), std::string::npos);
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"}) {
    host.Open(lang);
    std::string log;
    EXPECT_EQ(host.Run(script, log), 0) << "level " << GetParam() << " in " << lang << ":\n" << log;
  }
  for (auto [w, h] : {std::pair{750, 1624}, std::pair{750, 1000}}) {
    host.Open("en", w, h);
    std::string log;
    EXPECT_EQ(host.Run(script, log), 0) << "level " << GetParam() << " on " << w << "x" << h << ":\n" << log;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels001To030, Walkthrough, ::testing::Range(1, 31));

}  // namespace
}  // namespace zn::test
