// The game killed at random moments while it plays levels and flips a setting: after every kill the
// store reads back whole and has lost at most one second of progress. ZN_KILL_ROUNDS sets the number
// of kills (make soak runs many).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/app/EngineSetup.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/app/StartScene.h"
#include "game/automation/Script.h"
#include "game/data/ConfigManager.h"
#include "game/data/UserModel.h"
#include "game/play/GameAutomationHost.h"
#include "platform/PlatformFiles.h"
#include "platform/ads/AdMediation.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The child: the whole game, headless, showing one new level after another and flipping the
// vibration switch in the menu; it reports each level shown on `report`.
[[noreturn]] void Play(const std::string& dir, int report) {
  zn::Prefs::SetDataDir(dir);
  zn::SetPlatformDataDir(dir);
  zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  zn::InstallEngine();
  zn::AdMediation::Install(std::make_unique<zn::DesktopAdMediation>(zn::AdFill::Instant));
  zn::Camera::main()->SetScreen(750, 1334);
  BuildStartScene(StartOptions{});
  GameAutomationHost host;
  std::string error;
  if (!host.WaitForGameScreen(error)) ::_exit(3);
  const int count = ConfigManager::Current()->GetQuestionCount();
  std::ostringstream quiet;
  ScriptRunner runner(host, quiet);
  for (int n = UserModel::Get()->levelMaxId + 1; n <= count; ++n) {
    std::vector<ScriptCommand> commands;
    std::string script = "level " + std::to_string(n) +
                         "\ntap ContentController/Menu/Menu\nwait 0.6\ntap MenuController/Content/Vibration\n"
                         "tap MenuController/Content/Back\nwait 0.6\n";
    if (!ParseScript(script, commands, error) || runner.Run(commands) != 0) ::_exit(4);
    if (::write(report, &n, sizeof n) != sizeof n) ::_exit(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
  }
  zn::Prefs::Save();
  ::_exit(0);
}

TEST(KillCampaign, EveryKillLeavesAWholeStoreLosingAtMostOneSecond) {
  const char* env = std::getenv("ZN_KILL_ROUNDS");
  const int rounds = env ? std::atoi(env) : 20;
  const fs::path root = fs::temp_directory_path() / ("zn-kill-" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::mt19937 rng(2026);
  int kills = 0, players = 1, checked = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string dir = (root / ("player" + std::to_string(players))).string();
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipefd[0]);
      Play(dir, pipefd[1]);
    }
    ::close(pipefd[1]);
    // Read the child's reports until the moment chosen for the kill.
    const auto killAt = Clock::now() + std::chrono::milliseconds(300 + rng() % 2200);
    std::vector<std::pair<int, Clock::time_point>> shown;
    bool ended = false;
    while (!ended && Clock::now() < killAt) {
      fd_set in;
      FD_ZERO(&in);
      FD_SET(pipefd[0], &in);
      auto left = std::chrono::duration_cast<std::chrono::microseconds>(killAt - Clock::now()).count();
      timeval tv{0, std::max<long>(0, std::min<long>(left, 100000))};
      if (::select(pipefd[0] + 1, &in, nullptr, nullptr, &tv) > 0) {
        int n = 0;
        if (::read(pipefd[0], &n, sizeof n) == sizeof n) shown.emplace_back(n, Clock::now());
        else ended = true;
      }
    }
    const auto killed = Clock::now();
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(pipefd[0]);
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "the game stopped by itself with " << WEXITSTATUS(status);
    kills += WIFSIGNALED(status);

    // The store must read back whole...
    for (auto& e : fs::directory_iterator(dir))
      ASSERT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    int stored = 0;
    if (fs::exists(dir + "/prefs.json")) {
      std::ifstream f(dir + "/prefs.json");
      nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
      ASSERT_TRUE(doc.is_object()) << "prefs.json does not read back";
      if (doc.contains("strings") && doc["strings"].contains(UserModel::KEY)) {
        auto model = UserModel::FromJson(doc["strings"][UserModel::KEY].get<std::string>());
        ASSERT_TRUE(model) << "the progress record does not read back";
        stored = model->levelMaxId;
      }
    }
    // ...with every level shown more than a second before the kill.
    int due = 0;
    for (auto& [n, at] : shown)
      if (killed - at > std::chrono::seconds(1)) due = n;
    EXPECT_GE(stored, due) << "progress of more than a second was lost";
    checked += due > 0;
    // A player who has seen every level starts again as a new one.
    if (ended) ++players;
  }
  fs::remove_all(root);
  std::printf("kill campaign: %d kills, %d rounds with progress older than a second checked\n", kills, checked);
  EXPECT_GT(kills, rounds / 2);
  EXPECT_GT(checked, 0);
}

}  // namespace
