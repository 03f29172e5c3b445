// The program's three ways to run the game.
#pragma once

#include <chrono>
#include <string>

struct CommandLine;

int RunWindow(const CommandLine& cl);
int RunScript(const CommandLine& cl);
int RunScreenshot(const CommandLine& cl);

// How long the window has been left alone: since the player's last input, or since the game last
// moved by itself (a scrolling level), whichever is sooner.
double WindowIdleSeconds(double secondsSinceInput);

// The longest a window frame may take when vsync does not pace it: busy, idle or hidden.
std::chrono::microseconds WindowFrameBudget(bool shown, double secondsSinceInput);
// Waits up to `time` for the next frame, waking at once when an event arrives (the event stays
// queued): an idle window sleeps instead of spinning. True when an event is waiting.
bool WaitForNextFrame(std::chrono::microseconds time);

// A script or a screenshot run keeps its progress in a fresh temporary folder unless --data-dir says
// where: it never reads or changes the player's own.
bool UsesScratchDataDir(const CommandLine& cl);

// A fresh folder under the system's temporary one, removed with everything in it when destroyed
// (empty path when none could be made).
class ScratchDataDir {
 public:
  ScratchDataDir();
  ~ScratchDataDir();
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
