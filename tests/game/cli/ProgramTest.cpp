/*
 * Tests what the program decides from its command line and how it paces its window: the choice of
 * data folder, the help text, the frame budget, the wait between frames and a script run with a
 * given screen size. Most tests turn an argument list into a CommandLine through Parse and hand it
 * to the function under test. The pacing, event and script tests work on state shared by the whole
 * process, so they reset the world or flush the event queue around their checks.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/cli/CommandLine.h"
#include "game/cli/Program.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/FramePacing.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace {

// EXPECT_TRUE does not stop the test, so a refused command line marks it failed and the caller
// still gets whatever was filled in.
CommandLine Parse(std::vector<std::string> args) {
  CommandLine cl;
  std::string error;
  EXPECT_TRUE(ParseCommandLine(args, cl, error)) << error;
  return cl;
}

TEST(Program, ScriptAndScreenshotRunsNeverUseThePlayersDataFolder) {
  EXPECT_TRUE(UsesScratchDataDir(Parse({"--headless", "--script", "x.script"})));
  EXPECT_TRUE(UsesScratchDataDir(Parse({"--screenshot", "x.png", "--level", "3"})));
  EXPECT_FALSE(UsesScratchDataDir(Parse({"--script", "x.script", "--data-dir", "/tmp/d"})));
  EXPECT_FALSE(UsesScratchDataDir(Parse({})));  // the window plays with the player's own progress
  // Holds the path beyond the block, because the scratch folder object is gone by the time its
  // removal is checked.
  std::string kept;
  {
    ScratchDataDir scratch;
    kept = scratch.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(std::filesystem::is_directory(kept));
    EXPECT_EQ(std::filesystem::path(kept).parent_path(), std::filesystem::temp_directory_path());
    // With a file inside, the folder is no longer empty, so the check after the block also shows
    // that the removal takes the contents along.
    std::ofstream(std::filesystem::path(kept) / "progress") << "x";
    ScratchDataDir other;
    EXPECT_NE(other.path(), kept) << "each run its own";
  }
  EXPECT_FALSE(std::filesystem::exists(kept)) << "removed with what it holds";
}

TEST(Program, HelpNamesEveryOption) {
  const std::string help = CommandLineHelp();
  for (const char* option : {"--headless", "--script", "--level", "--christmas", "--lang", "--data-dir", "--seed",
                             "--ads", "--screenshot", "--frames", "--size", "--check-resources", "--help"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
    // ... and the parser knows it (an unknown option is refused)
    CommandLine cl;
    std::string error;
    // Each option stands alone, even one that wants a value, so parsing may fail for that reason.
    // The result is ignored and only the message is searched.
    std::vector<std::string> args{option};
    ParseCommandLine(args, cl, error);
    EXPECT_EQ(error.find("unknown option"), std::string::npos) << option << ": " << error;
  }
  // The options of a script run include the screen size, as for a screenshot.
  CommandLine cl = Parse({"--script", "x.script", "--size", "750x1000"});
  EXPECT_EQ(cl.width, 750);
  EXPECT_EQ(cl.height, 1000);
}

TEST(Program, AnIdleWindowIsDrawnLessOften) {
  // Budgets are in microseconds: 16667 is about 60 frames a second, 33333 about 30 and 100000 is
  // 10. With false as the first argument, even zero idle seconds gives the longest budget.
  EXPECT_EQ(WindowFrameBudget(true, 0.1).count(), 16667);
  EXPECT_EQ(WindowFrameBudget(true, 5).count(), 33333);
  EXPECT_EQ(WindowFrameBudget(false, 0).count(), 100000);
}

// A game that moves by itself keeps the window busy although nobody touches it.
TEST(Program, AWindowWhoseGameMovesByItselfIsNotIdle) {
  zn::World::Get().Reset();
  zn::FramePacing::Reset();
  EXPECT_DOUBLE_EQ(WindowIdleSeconds(5), 5);
  zn::World::Get().Step(0.1f, 1);
  zn::FramePacing::KeepFullRate();
  // The request falls between two steps, so only this one counts towards its age: 0.25 s, less
  // than the 5 s since the last input, and the smaller of the two is the idle time.
  zn::World::Get().Step(0.25f, 0.25);
  EXPECT_NEAR(WindowIdleSeconds(5), 0.25, 1e-6);
  EXPECT_EQ(WindowFrameBudget(true, WindowIdleSeconds(5)).count(), 16667);
  zn::World::Get().Step(0.1f, 3);
  EXPECT_EQ(WindowFrameBudget(true, WindowIdleSeconds(5)).count(), 33333) << "it stopped moving";
  EXPECT_DOUBLE_EQ(WindowIdleSeconds(1), 1) << "input nearer than the last movement";
  zn::World::Get().Reset();
  EXPECT_DOUBLE_EQ(WindowIdleSeconds(5), 5) << "a reset clock forgets the old request";
  zn::FramePacing::Reset();
}

// The idle wait sleeps its time out, but an event ends it at once and stays queued for the loop.
TEST(Program, AnEventEndsTheWaitForTheNextFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  // An event left over from starting the subsystem would end the first wait early and make it
  // return true.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_FALSE(WaitForNextFrame(std::chrono::microseconds(2000)));
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
  auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(WaitForNextFrame(std::chrono::seconds(30)));
  // The limit lies well under the 30 s asked for, so a slow machine still passes while a wait that
  // slept its time out fails.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
  // SDL_PEEKEVENT counts matching events without removing them, so 1 means the wait left the event
  // in the queue.
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_USEREVENT), 1);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace

namespace {

// A script run takes --size: its screen, and so its screenshots, have that shape.
TEST(Program, AScriptRunsOnTheScreenSizeGiven) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zn-program-size-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path shot = dir / "shot.png", script = dir / "size.script";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before RunScript reads it.
  std::ofstream(script) << "wait 0.2\nscreenshot " << shot.string() << "\n";
  CommandLine cl = Parse({"--headless", "--script", script.string(), "--size", "750x1000", "--data-dir",
                          (dir / "data").string()});
  zn::InstallEngine();
  zn::Prefs::SetDataDir((dir / "data").string());
  ASSERT_EQ(RunScript(cl), 0);
  std::ifstream png(shot, std::ios::binary);
  // A PNG opens with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type, so
  // the width sits at byte 16 and the height at byte 20, both big-endian. 750 is stored as 00 00
  // 02 EE.
  unsigned char header[24] = {};
  png.read(reinterpret_cast<char*>(header), sizeof header);
  // A short read also sets the fail state, so this catches a file under 24 bytes as well as an
  // absent one.
  ASSERT_TRUE(png) << "no screenshot written";
  auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  EXPECT_EQ(be32(16), 750);
  EXPECT_EQ(be32(20), 1000);
  zn::World::Get().Reset();
  fs::remove_all(dir);
}

}  // namespace
