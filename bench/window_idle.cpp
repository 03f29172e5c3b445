// The desktop window left alone on a level or on the main menu: its CPU use over 10 s (after the
// level's opening and the hint nudge have started) and its peak memory, against the peak of the
// floor program showing its frame in a window of its own (the display driver's share is in both).
// Runs on the display in ZN_BENCH_DISPLAY, or on a private virtual display it starts (Xvfb) when
// there is one. ZN_IDLE_LEVELS="menu 1 2 141" picks what to idle on ("menu": the game started
// without a level, on its main menu).
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "bench/Process.h"

using namespace zn::bench;
using namespace std::chrono_literals;

int main() {
  const std::string bin = ZN_BINARY_DIR, resources = std::string(ZN_SOURCE_DIR) + "/resources";
  const std::string game = bin + "/zephyr-nook", floorProgram = bin + "/bench/zn_startup_floor";
  std::string display;
  pid_t xvfb = -1;
  if (const char* d = std::getenv("ZN_BENCH_DISPLAY")) {
    display = d;
  } else {
    std::error_code ec;
    std::string server = std::filesystem::exists("/usr/bin/Xvfb", ec) ? "/usr/bin/Xvfb" : "";
    if (server.empty()) {
      std::printf("window idle: no display (set ZN_BENCH_DISPLAY or install Xvfb); skipped\n");
      return 0;
    }
    int n = 120 + getpid() % 500;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n), ec) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock", ec)) ++n;
    display = ":" + std::to_string(n);
    xvfb = Spawn({server, display, "-screen", "0", "600x1000x24", "-nolisten", "tcp"});
    std::this_thread::sleep_for(1s);
  }
  std::string levels = std::getenv("ZN_IDLE_LEVELS") ? std::getenv("ZN_IDLE_LEVELS") : "menu 1 2 28 141";
  Finished floorRun = Run({floorProgram, resources, "--window", "3"}, {"DISPLAY=" + display});
  double worstCpu = 0, worstPeak = 0;
  std::string worstCpuAt = "-", worstPeakAt = "-";
  std::istringstream in(levels);
  for (std::string which; in >> which;) {
    const bool menu = which == "menu";
    const std::string name = menu ? std::string("the main menu") : "level " + which;
    std::string dir = ScratchDir();
    auto t0 = std::chrono::steady_clock::now();
    std::vector<std::string> args{game, "--data-dir", dir};
    if (!menu) args.insert(args.end(), {"--level", which});
    pid_t pid = Spawn(args, {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"});
    if (pid < 0) return 1;
    std::this_thread::sleep_for(6s);  // the hint nudge starts 4 s into a level
    double c0 = CpuSeconds(pid);
    auto m0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(10s);
    double c1 = CpuSeconds(pid);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m0).count();
    kill(pid, SIGTERM);
    Finished f = Wait(pid, t0);
    std::filesystem::remove_all(dir);
    if (c0 < 0 || c1 < 0) {
      std::printf("window idle: %s did not stay up\n", name.c_str());
      continue;
    }
    double cpu = 100 * (c1 - c0) / wall;
    std::printf("window idling on %s: %.1f %% of a core, peak memory %.0f MiB\n", name.c_str(), cpu, f.peakMiB);
    if (cpu > worstCpu) worstCpu = cpu, worstCpuAt = name;
    if (f.peakMiB > worstPeak) worstPeak = f.peakMiB, worstPeakAt = name;
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  std::printf("CPU of the window idling on a level or menu: %.1f %% of a core at most (%s; goal <= 5 %%)\n", worstCpu,
              worstCpuAt.c_str());
  std::printf("peak memory of the window idling: floor + %.0f MiB (%s: %.0f MiB, floor %.0f MiB; goal <= floor + 40 MiB)\n",
              worstPeak - floorRun.peakMiB, worstPeakAt.c_str(), worstPeak, floorRun.peakMiB);
  return 0;
}
