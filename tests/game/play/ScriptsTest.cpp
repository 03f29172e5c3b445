// Runs the automation scripts of tests/scripts on the real game through the automation host.
#include <fstream>
#include <sstream>

#include "game/automation/Script.h"
#include "tests/game/play/PlayScene.h"

namespace zn::test {

// Joins the game fixture with a script name as parameter, so every script runs as a test of its
// own with a fresh SetUp.
class Scripts : public PlayScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(Scripts, RunAsTheirNameSays) {
  std::string name = GetParam();
  std::ifstream in(std::string(ZN_SOURCE_DIR) + "/tests/scripts/" + name + ".script");
  ASSERT_TRUE(in) << name;
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ParseScript(text.str(), commands, error)) << error;
  Start(0);
  std::ostringstream out;
  // The runner drives the same host that Start has brought to the game screen; its output is kept
  // for the failure message.
  int rc = ScriptRunner(host, out).Run(commands);
  // rfind from position 0 is a prefix test. A script named "fail-..." must end with a nonzero
  // code, which proves that the runner notices a wrong expectation.
  if (name.rfind("fail-", 0) == 0) EXPECT_NE(rc, 0) << out.str();
  else EXPECT_EQ(rc, 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Play, Scripts,
                         ::testing::Values("play-tips-and-skip", "play-win-and-next", "fail-play-wrong-expectation"));

}  // namespace zn::test
