// Every level of the game, as a player meets it: the first visit (the switch and its first frame,
// drawn by the software renderer at 750 × 1334, into a surface of our own as screenshots are) timed,
// then heap allocations counted over steady frames, undrawn (headless) and drawn. The Christmas games
// and the screens over the game (settings menu, language, level selects, check-in) are counted the
// same way. Prints the p99 of the first visits with the slowest levels, and every level or screen
// that still allocates, with its exact counts.
// Replacing the global allocator confuses two of GCC's flow warnings (malloc/free pairs seen through
// inlined operator new/delete); they are false alarms here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#pragma GCC diagnostic ignored "-Wrestrict"
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/app/ControllerManager.h"
#include "game/app/Global.h"
#include "game/app/StartScene.h"
#include "game/data/ConfigManager.h"
#include "game/play/ContentController.h"
#include "game/play/GameAutomationHost.h"
#include "platform/PlatformFiles.h"
#include "platform/ads/AdMediation.h"

namespace {
long long gAllocs = 0;
bool gCounting = false;
int gTrace = std::getenv("ZN_ALLOC_TRACE") ? std::atoi(std::getenv("ZN_ALLOC_TRACE")) : 0;
}  // namespace

void* operator new(std::size_t n) {
  if (gCounting) {
    ++gAllocs;
    if (gTrace > 0) {  // ZN_ALLOC_TRACE=N: where the first N counted allocations come from
      --gTrace;
      void* frames[16];
      int k = backtrace(frames, 16);
      backtrace_symbols_fd(frames, k, 2);
      write(2, "--\n", 3);
    }
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace fs = std::filesystem;
using namespace zn;

namespace {

int EnvFrames(const char* name, int otherwise) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : otherwise;
}
// Frames before counting: a level's opening animations, and the tip button's attention shake that
// every level starts 4 s in (ZN_BENCH_SETTLE=N to change). Then ZN_BENCH_COUNTED (60) frames are
// counted undrawn and as many drawn.
const int kSettle = EnvFrames("ZN_BENCH_SETTLE", 300);
const int kCounted = EnvFrames("ZN_BENCH_COUNTED", 60);

struct LevelFigures {
  int level;
  double firstVisitMs;
  long long undrawnAllocs, drawnAllocs;  // over kCounted frames
};

// What a steady frame of one level or screen allocates.
struct Counted {
  std::string name;
  long long undrawn, drawn;
};

double PerFrame(long long n) { return double(n) / kCounted; }

// The game started headless on a scratch data folder, with a software renderer to draw on.
class Game {
 public:
  Game() {
    dir_ = fs::temp_directory_path() / ("zn-bench-levels-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    InstallEngine();
    Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    Random::Seed(1);
    Prefs::SetDataDir(dir_.string());
    SetPlatformDataDir(dir_.string());
    AdMediation::Install(std::make_unique<DesktopAdMediation>(AdFill::Instant));
    ControllerManager::todayQiaoDao = [] { return false; };
    Camera::main()->SetScreen(750, 1334);
    StartOptions o;
    o.lang = "en";
    o.loadingFrames = 4;
    BuildStartScene(o);
    std::string error;
    ok_ = !StartupFailed() && host_.WaitForGameScreen(error);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = Renderer::CreateSoftwareRenderer(surface_);
  }
  ~Game() {
    Renderer::ReleaseTextures(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    World::Get().Reset();
    Prefs::DeleteAll();
    fs::remove_all(dir_);
  }
  bool ok() const { return ok_ && renderer_; }
  int levels() const { return ConfigManager::Current() ? ConfigManager::Current()->GetQuestionCount() : 0; }

  void Frame(bool drawn) {
    host_.StepFrame();
    if (drawn) {
      Renderer::Get().Draw(renderer_);
      SDL_RenderFlush(renderer_);
    }
  }

  LevelFigures Visit(int n, bool christmas = false) {
    using Clock = std::chrono::steady_clock;
    LevelFigures f{n, 0, 0, 0};
    auto t0 = Clock::now();
    FirstVisit(n, christmas);
    f.firstVisitMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    for (int i = 0; i < kSettle; ++i) Frame(true);
    // The visit's own progress save waits for the autosave spacing (real seconds): it belongs to
    // the visit, so it is made now rather than inside the counted frames.
    Prefs::Save();
    // ZN_ALLOC_TRACE_LEVEL=N traces level N only (Christmas game N with ZN_ALLOC_TRACE_CHRISTMAS).
    const char* only = std::getenv(christmas ? "ZN_ALLOC_TRACE_CHRISTMAS" : "ZN_ALLOC_TRACE_LEVEL");
    bool traced = only ? std::atoi(only) == n : !std::getenv("ZN_ALLOC_TRACE_SCREEN");
    CountBoth(traced, f.undrawnAllocs, f.drawnAllocs);
    return f;
  }

  // A screen over the game opened as its button opens it, settled, counted, then closed again.
  Counted VisitScreen(const std::string& className) {
    Counted c{className, 0, 0};
    BaseCanvas* screen = ControllerManager::Instance->GetController(className);
    if (!screen) return {className + " (missing)", -1, -1};
    screen->gameObject()->SetActive(true);
    for (int i = 0; i < kSettle; ++i) Frame(true);
    Prefs::Save();
    const char* only = std::getenv("ZN_ALLOC_TRACE_SCREEN");
    CountBoth(only && className == only, c.undrawn, c.drawn);
    screen->Hide();
    for (int i = 0; i < 30; ++i) Frame(true);  // the close animation
    return c;
  }
  void EndChristmas() { Global::christmas = false; }

 private:
  // Kept apart so a profiler can collect the timed part alone (--toggle-collect=*FirstVisit*).
  [[gnu::noinline]] void FirstVisit(int n, bool christmas) {
    ContentController* screen = ContentController::Instance.get();
    Global::christmas = christmas;
    screen->levelIndex = n;
    screen->ShowLevel();
    World::Get().FlushDestroyed();
    Frame(true);
  }

  void CountBoth(bool traced, long long& undrawn, long long& drawn) {
    int keep = gTrace;
    if (!traced) gTrace = 0;
    undrawn = Count(false);
    drawn = Count(true);
    if (!traced) gTrace = keep;
  }
  long long Count(bool drawn) {
    gAllocs = 0;
    for (int i = 0; i < kCounted; ++i) {
      gCounting = true;
      Frame(drawn);
      gCounting = false;
    }
    return gAllocs;
  }

  fs::path dir_;
  GameAutomationHost host_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ok_ = false;
};

struct Visits {
  std::vector<LevelFigures> levels;  // timed first visits
  std::vector<Counted> counted;      // levels, Christmas games and screens, as counted
};

// warm: as players meet the levels, each prepared while the one before sits idle; otherwise every
// level is reached cold, as from the level select (levels only).
Visits VisitAll(bool warm = true) {
  ContentController::warmNextLevel = warm;
  Game game;
  Visits out;
  if (!game.ok()) return out;
  // ZN_BENCH_LEVEL=N visits only level N (for a profiler), N-M the levels N to M in order;
  // ZN_BENCH_CHRISTMAS=N only Christmas game N; ZN_BENCH_SCREEN=Class only that screen. Without any
  // of them everything is visited.
  const char* onlyLevel = std::getenv("ZN_BENCH_LEVEL");
  const char* onlyChristmas = std::getenv("ZN_BENCH_CHRISTMAS");
  const char* onlyScreen = std::getenv("ZN_BENCH_SCREEN");
  bool all = !onlyLevel && !onlyChristmas && !onlyScreen;
  int from = 0, to = -1;
  if (onlyLevel) {
    char* end = nullptr;
    from = to = int(std::strtol(onlyLevel, &end, 10));
    if (end && *end == '-') to = std::atoi(end + 1);
  }
  for (int n = 1; n <= game.levels(); ++n)
    if (all || (n >= from && n <= to)) {
      LevelFigures f = game.Visit(n);
      out.levels.push_back(f);
      out.counted.push_back({std::to_string(n), f.undrawnAllocs, f.drawnAllocs});
    }
  if (!warm) return out;
  for (const char* name :
       {"MenuController", "LanguageController", "LevelSelectController", "LevelSelectChristmasController",
        "QiaoDaoController"})
    if (all || (onlyScreen && std::string(onlyScreen) == name)) out.counted.push_back(game.VisitScreen(name));
  if (all || onlyChristmas) {
    Global::christmas = true;
    int games = game.levels();
    for (int n = 1; n <= games; ++n)
      if (all || std::atoi(onlyChristmas) == n) {
        LevelFigures f = game.Visit(n, true);
        out.counted.push_back({"christmas " + std::to_string(n), f.undrawnAllocs, f.drawnAllocs});
      }
    game.EndChristmas();
  }
  return out;
}

std::vector<LevelFigures> ByTime(std::vector<LevelFigures> figures) {
  std::sort(figures.begin(), figures.end(), [](auto& a, auto& b) { return a.firstVisitMs > b.firstVisitMs; });
  return figures;
}

// p99: the value 99 % of the visits stay at or under.
double P99(const std::vector<LevelFigures>& byTime) {
  size_t rank = size_t(std::ceil(0.99 * double(byTime.size())));
  return byTime[byTime.size() - rank].firstVisitMs;
}

// Every level reached cold, in a child process of its own so that neither run finds the other's
// caches filled.
std::vector<LevelFigures> VisitAllCold() {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  std::fflush(nullptr);
  pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(fds[0]);
    std::vector<LevelFigures> figures = VisitAll(false).levels;
    const char* p = reinterpret_cast<const char*>(figures.data());
    size_t left = figures.size() * sizeof(LevelFigures);
    while (left > 0) {
      ssize_t n = ::write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= size_t(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::vector<LevelFigures> figures;
  LevelFigures f;
  size_t have = 0;
  char* into = reinterpret_cast<char*>(&f);
  for (ssize_t n; (n = ::read(fds[0], into + have, sizeof f - have)) > 0;) {
    have += size_t(n);
    if (have == sizeof f) {
      figures.push_back(f);
      have = 0;
    }
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return figures;
}

void BM_EveryLevelColdJump(benchmark::State& state) {
  std::vector<LevelFigures> figures;
  for (auto _ : state) figures = VisitAllCold();
  if (figures.empty()) {
    state.SkipWithError("the game did not start");
    return;
  }
  std::vector<LevelFigures> byTime = ByTime(figures);
  double p99 = P99(byTime), median = byTime[byTime.size() / 2].firstVisitMs;
  state.counters["cold_jump_p99_ms"] = p99;
  state.counters["cold_jump_median_ms"] = median;
  std::printf("cold jump (no warming) p99 %.2f ms, median %.2f ms; slowest:", p99, median);
  for (size_t i = 0; i < std::min<size_t>(5, byTime.size()); ++i)
    std::printf(" %d (%.2f ms)", byTime[i].level, byTime[i].firstVisitMs);
  std::printf("\n");
}
BENCHMARK(BM_EveryLevelColdJump)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EveryLevel(benchmark::State& state) {
  Visits visits;
  for (auto _ : state) visits = VisitAll();
  const std::vector<LevelFigures>& figures = visits.levels;
  if (visits.counted.empty()) {
    state.SkipWithError("the game did not start");
    return;
  }
  // The counter sees real allocations: one vector is one allocation.
  gAllocs = 0;
  gCounting = true;
  benchmark::DoNotOptimize(std::vector<int>(16).data());
  gCounting = false;
  state.counters["probe_allocs"] = double(gAllocs);

  long long undrawn = 0, drawn = 0;
  std::string allocating;
  for (const Counted& c : visits.counted) {
    undrawn = std::max(undrawn, c.undrawn);
    drawn = std::max(drawn, c.drawn);
    // Exact counts beside the rates, so a rare allocation never hides behind "0.0".
    if (c.undrawn != 0 || c.drawn != 0) {
      char s[160];
      std::snprintf(s, sizeof s, " %s(%.2f/%.2f: %lld/%lld in %d)", c.name.c_str(), PerFrame(c.undrawn),
                    PerFrame(c.drawn), c.undrawn, c.drawn, kCounted);
      allocating += s;
    }
  }
  state.counters["counted"] = double(visits.counted.size());
  state.counters["undrawn_allocs_max"] = PerFrame(undrawn);
  state.counters["drawn_allocs_max"] = PerFrame(drawn);
  std::printf("allocations a steady frame, most on any level or screen: %.2f undrawn (%lld in %d), %.2f drawn "
              "(%lld in %d) over %zu levels and screens (goal 0)\n",
              PerFrame(undrawn), undrawn, kCounted, PerFrame(drawn), drawn, kCounted, visits.counted.size());
  if (!allocating.empty()) std::printf("levels and screens that allocate (undrawn/drawn a frame):%s\n", allocating.c_str());
  if (figures.empty()) return;
  if (std::getenv("ZN_BENCH_EACH"))  // every level's first visit, for comparing runs
    for (const LevelFigures& f : figures) std::printf("level %d %.3f ms\n", f.level, f.firstVisitMs);
  std::vector<LevelFigures> byTime = ByTime(figures);
  double p99 = P99(byTime);
  state.counters["levels"] = double(figures.size());
  state.counters["first_visit_p99_ms"] = p99;
  state.counters["first_visit_max_ms"] = byTime.front().firstVisitMs;
  double median = byTime[byTime.size() / 2].firstVisitMs;
  state.counters["first_visit_median_ms"] = median;
  std::printf("first visit p99 %.2f ms (goal <= 2), median %.2f ms; slowest:", p99, median);
  for (size_t i = 0; i < std::min<size_t>(5, byTime.size()); ++i)
    std::printf(" %d (%.2f ms)", byTime[i].level, byTime[i].firstVisitMs);
  std::printf("\n");
}
BENCHMARK(BM_EveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
