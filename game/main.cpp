// zephyr-nook: play in a window, run an automation script headless, take a screenshot, or check
// every resource.
#include <cstdio>
#include <memory>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/cli/CommandLine.h"
#include "game/cli/Program.h"
#include "platform/PlatformFiles.h"
#include "tools/checker/ResourceCheck.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(args, cl, error)) {
    std::fprintf(stderr, "zephyr-nook: %s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLineHelp(), stdout);
    return 0;
  }
  zn::InstallEngine();
  if (cl.checkResources) {
    int problems = zn::RunResourceCheck(zn::Resources::root(), std::cout);
    return problems == 0 ? 0 : 1;
  }
  zn::Random::Seed(cl.seed);
  // A script or a screenshot must never read or change the player's own progress.
  std::unique_ptr<ScratchDataDir> scratch;
  if (UsesScratchDataDir(cl)) {
    scratch = std::make_unique<ScratchDataDir>();
    if (scratch->path().empty()) {
      std::fprintf(stderr, "zephyr-nook: cannot make a temporary data folder\n");
      return 1;
    }
    zn::Prefs::SetDataDir(scratch->path());
  }
  if (!cl.dataDir.empty()) zn::Prefs::SetDataDir(cl.dataDir);
  // The analytics log and the reminder schedule live beside the progress.
  zn::SetPlatformDataDir(zn::Prefs::dataDir());
  if (!cl.screenshot.empty()) return RunScreenshot(cl);
  if (!cl.script.empty()) return RunScript(cl);
  if (cl.headless) {
    std::fprintf(stderr, "zephyr-nook: --headless needs --script FILE\n");
    return 2;
  }
  return RunWindow(cl);
}
