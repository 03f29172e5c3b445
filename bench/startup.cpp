// Cold start of the game to the first drawn frame of level 1 written as a screenshot, against the
// floor program (bench/floor), paired in one run: each round starts the floor and the game once, in
// alternating order, so a busy machine weighs on both alike. Prints the medians and their ratio.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "bench/Process.h"

using namespace zn::bench;

int main() {
  const std::string bin = ZN_BINARY_DIR, resources = std::string(ZN_SOURCE_DIR) + "/resources";
  const std::string game = bin + "/zephyr-nook", floorProgram = bin + "/bench/zn_startup_floor";
  constexpr int kRounds = 15;
  std::vector<double> gameMs, floorMs, ratios;
  double gamePeak = 0, floorPeak = 0;
  // One unmeasured round warms the file cache for both.
  for (int round = -1; round < kRounds; ++round) {
    std::string dir = ScratchDir(), shot = dir + "/level1.png";
    auto runGame = [&] { return Run({game, "--screenshot", shot, "--level", "1", "--data-dir", dir + "/data"}); };
    auto runFloor = [&] { return Run({floorProgram, resources, dir + "/floor.png"}); };
    Finished g, f;
    if (round % 2) { g = runGame(); f = runFloor(); }
    else { f = runFloor(); g = runGame(); }
    std::filesystem::remove_all(dir);
    if (g.status != 0 || f.status != 0) {
      std::printf("startup: a run failed (game %d, floor %d)\n", g.status, f.status);
      return 1;
    }
    if (round < 0) continue;
    gameMs.push_back(g.wallMs);
    floorMs.push_back(f.wallMs);
    ratios.push_back(g.wallMs / f.wallMs);
    gamePeak = std::max(gamePeak, g.peakMiB);
    floorPeak = std::max(floorPeak, f.peakMiB);
  }
  std::printf("cold start to level 1's first frame as a screenshot: %.1f ms, floor %.1f ms: %.2f x the floor (goal <= 1.0; "
              "pairs %.2f-%.2f)\n",
              Median(gameMs), Median(floorMs), Median(ratios), *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()));
  std::printf("peak memory of those runs: game %.0f MiB, floor %.0f MiB\n", gamePeak, floorPeak);
  return 0;
}
