#include "game/cli/Program.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/FramePacing.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/app/StartScene.h"
#include "game/automation/Script.h"
#include "game/cli/CommandLine.h"
#include "game/data/ConfigManager.h"
#include "game/play/GameAutomationHost.h"
#include "platform/ads/AdMediation.h"

#ifdef __EMSCRIPTEN__
#include "game/app/Global.h"
#include "game/app/Launch.h"
#include "game/data/UserModel.h"
#include "game/play/ContentController.h"
#include "platform/web/WebPlatform.h"
#endif

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;

StartOptions OptionsFrom(const CommandLine& cl, AdsMode defaultAds) {
  AdsMode ads = cl.adsGiven ? cl.ads : defaultAds;
  zn::AdFill fill = ads == AdsMode::Instant ? zn::AdFill::Instant : ads == AdsMode::None ? zn::AdFill::None : zn::AdFill::House;
  zn::AdMediation::Install(std::make_unique<zn::DesktopAdMediation>(fill));
  StartOptions o;
  o.lang = cl.lang;
  o.christmas = cl.christmas;
  o.level = cl.level.value_or(0);
  return o;
}

bool AnythingHeld() {
  if (SDL_GetMouseState(nullptr, nullptr) != 0) return true;
  int n = 0;
  const Uint8* keys = SDL_GetKeyboardState(&n);
  for (int i = 0; keys && i < n; ++i)
    if (keys[i]) return true;
  return false;
}

void HeadlessFrame() { zn::World::Get().Step(kHeadlessFrame, kHeadlessFrame); }

// Runs frames until the game screen is up (the loading screen takes about a second).
bool WaitUntilReady(GameAutomationHost& host) {
  std::string error;
  if (StartupFailed()) return false;
  if (!host.WaitForGameScreen(error)) {
    std::fprintf(stderr, "zephyr-nook: %s\n", StartupFailed() ? StartupError().c_str() : error.c_str());
    return false;
  }
  return true;
}

// False when the player's progress could not be stored: a run that loses progress must not pass.
bool Shutdown() {
  zn::World::Get().Quit();
  if (zn::Prefs::Save()) return true;
  std::fprintf(stderr, "zephyr-nook: progress could not be saved in %s\n", zn::Prefs::dataDir().c_str());
  return false;
}

// --christmas needs Christmas levels to play.
bool ChristmasLevelsExist(const CommandLine& cl) {
  if (!cl.christmas) return true;
  const ConfigModel* config = ConfigManager::Current();
  if (config && config->GetQuestionCount() > 0) return true;
  std::fprintf(stderr, "zephyr-nook: --christmas: there are no Christmas levels\n");
  return false;
}

}  // namespace

bool UsesScratchDataDir(const CommandLine& cl) {
  return cl.dataDir.empty() && (cl.headless || !cl.screenshot.empty() || !cl.script.empty());
}

ScratchDataDir::ScratchDataDir() {
  std::error_code ec;
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "zephyr-nook-XXXXXX").string();
  if (!ec && ::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDataDir::~ScratchDataDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

double WindowIdleSeconds(double secondsSinceInput) {
  return std::min(secondsSinceInput, zn::FramePacing::SecondsSinceFullRate());
}

std::chrono::microseconds WindowFrameBudget(bool shown, double secondsSinceInput) {
  // 60 frames a second while the player is busy; an untouched screen (a menu left open) is drawn at
  // 30, and a hidden or minimised window is only looked at ten times a second.
  if (!shown) return std::chrono::microseconds(100000);
  return std::chrono::microseconds(secondsSinceInput > 2 ? 33333 : 16667);
}

bool WaitForNextFrame(std::chrono::microseconds time) {
  if (time.count() <= 0) return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
  using Clock = std::chrono::steady_clock;
  auto until = Clock::now() + time;
  // Whole milliseconds in SDL's wait (which sleeps on the display's connection); the rest slept.
  int ms = int(time.count() / 1000);
  if (ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1) return true;
  auto left = until - Clock::now();
  if (left.count() > 0) std::this_thread::sleep_for(left);
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
}

int RunScreenshot(const CommandLine& cl) {
  zn::Camera::main()->SetScreen(cl.width, cl.height);
  BuildStartScene(OptionsFrom(cl, AdsMode::None));
  GameAutomationHost host;
  if (!WaitUntilReady(host) || !ChristmasLevelsExist(cl)) return 1;
  std::string error;
  if (cl.level && !host.ShowLevel(*cl.level, cl.christmas, error)) {
    std::fprintf(stderr, "zephyr-nook: %s\n", error.c_str());
    return 1;
  }
  for (int i = 0; i < cl.frames; ++i) HeadlessFrame();
  bool ok = zn::RenderToPNG(cl.screenshot, cl.width, cl.height);
  bool saved = Shutdown();
  if (!ok) {
    std::fprintf(stderr, "zephyr-nook: could not write %s\n", cl.screenshot.c_str());
    return 1;
  }
  return saved ? 0 : 1;
}

int RunScript(const CommandLine& cl) {
  std::string source;
  if (cl.script == "-") {
    std::ostringstream s;
    s << std::cin.rdbuf();
    source = s.str();
  } else {
    std::error_code ec;
    if (std::filesystem::is_directory(cl.script, ec)) {
      std::fprintf(stderr, "zephyr-nook: --script %s is a folder, not a script\n", cl.script.c_str());
      return 2;
    }
    std::ifstream in(cl.script, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "zephyr-nook: cannot read script %s\n", cl.script.c_str());
      return 2;
    }
    std::ostringstream s;
    s << in.rdbuf();
    source = s.str();
  }
  std::vector<ScriptCommand> commands;
  std::string error;
  if (!ParseScript(source, commands, error)) {
    std::fprintf(stderr, "%s: %s\n", cl.script.c_str(), error.c_str());
    return 2;
  }
  zn::Camera::main()->SetScreen(cl.width, cl.height);
  BuildStartScene(OptionsFrom(cl, AdsMode::Instant));
  GameAutomationHost host;
  if (!WaitUntilReady(host) || !ChristmasLevelsExist(cl)) return 1;
  if (cl.level && !host.ShowLevel(*cl.level, cl.christmas, error)) {
    std::fprintf(stderr, "zephyr-nook: %s\n", error.c_str());
    return 1;
  }
  ScriptRunner runner(host, std::cout);
  int rc = runner.Run(commands);
  if (!Shutdown() && rc == 0) rc = 1;
  if (rc != 0) std::fprintf(stderr, "%s: failed\n", cl.script.c_str());
  return rc;
}

namespace {

// The window's size in points and in pixels (they differ on high-density screens) for the camera and input.
void SyncWindowMetrics(zn::Window& window) {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window.sdlWindow(), &w, &h);
  SDL_GetRendererOutputSize(window.sdlRenderer(), &pw, &ph);
  window.SyncSize();
  zn::SdlInput::SetWindowMetrics(w, h, pw, ph);
}

// One frame of the window: its events, input, the world's step and the picture. The desktop loop
// calls it and then waits out its frame budget; in the browser the page's animation frames call it.
class WindowLoop {
 public:
  using Clock = std::chrono::steady_clock;

  explicit WindowLoop(zn::Window& window) : window_(window), last_(Clock::now()), lastInput_(last_) {}

  // Returns whether the window is shown (a hidden one is not drawn).
  bool Frame(Clock::time_point frameStart) {
    zn::World& world = zn::World::Get();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: world.Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: world.SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: world.SetPaused(false); break;
        // Pictures drawn into textures are lost with the device.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: window_.Invalidate(); break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SetPaused(true);
          else if (e.window.event == SDL_WINDOWEVENT_RESTORED) world.SetPaused(false);
          else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncWindowMetrics(window_);
          else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) window_.Invalidate();
          break;
        default: break;
      }
      if (e.type != SDL_WINDOWEVENT) lastInput_ = frameStart;
      zn::SdlInput::HandleEvent(e);
    }
    // A held key (shake, tilt) or button keeps the game busy too.
    if (AnythingHeld()) lastInput_ = frameStart;
    auto now = Clock::now();
    double real = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // A stall (debugger, dragged window) must not fast-forward the game.
    float dt = float(std::min(real, 0.1));
    zn::SdlInput::Update(real);
    world.Step(dt, real);
    bool shown = !(SDL_GetWindowFlags(window_.sdlWindow()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
#ifdef __EMSCRIPTEN__
    if (shown) window_.Render();
#else
    // An unchanged picture stays on screen as it is.
    if (shown) window_.RenderIfChanged();
#endif
    return shown;
  }

  double SecondsSinceInput() const { return std::chrono::duration<double>(last_ - lastInput_).count(); }

 private:
  zn::Window& window_;
  Clock::time_point last_, lastInput_;
};

// Opens the window, the sound and the input, and builds the game; false (with the reason printed)
// when any of it fails.
bool StartWindow(const CommandLine& cl, zn::Window& window) {
  if (!window.Open(450, 800, "ZEPHYR NOOK")) {
    std::fprintf(stderr, "zephyr-nook: cannot open a window: %s\n", SDL_GetError());
    return false;
  }
  zn::Audio::Init();
  zn::SdlInput::Init();
  SyncWindowMetrics(window);
  StartOptions options = OptionsFrom(cl, AdsMode::House);
  options.renderer = window.sdlRenderer();
  BuildStartScene(options);
  if (StartupFailed()) {
    std::fprintf(stderr, "zephyr-nook: %s\n", StartupError().c_str());
    return false;
  }
  return true;
}

}  // namespace

#ifndef __EMSCRIPTEN__
int RunWindow(const CommandLine& cl) {
  zn::Window window;
  if (!StartWindow(cl, window)) return 1;
  WindowLoop loop(window);
  zn::World& world = zn::World::Get();
  while (!world.quitRequested()) {
    auto frameStart = WindowLoop::Clock::now();
    bool shown = loop.Frame(frameStart);
    // Vsync paces a drawn frame; the cap holds when it does not, and an event cuts the wait short. A
    // level moving by itself is as busy as a player's hand.
    auto budget = WindowFrameBudget(shown, WindowIdleSeconds(loop.SecondsSinceInput()));
    auto spent = std::chrono::duration_cast<std::chrono::microseconds>(WindowLoop::Clock::now() - frameStart);
    if (spent < budget) WaitForNextFrame(budget - spent);
  }
  zn::Prefs::Save();
  zn::Audio::Shutdown();
  zn::SdlInput::Shutdown();
  window.Close();
  return StartupFailed() ? 1 : 0;
}
#endif

#ifdef __EMSCRIPTEN__
namespace {

// What the page shows of the game (window.zephyrNook, read-only: web/zephyr-nook-glue.js).
EM_JS(void, zn_page_state, (int ready, int level, int christmas, int won, int errors, int tips, int maxLevel,
                            int christmasMax, double frames), {
  if (Module.znPageState) Module.znPageState(ready, level, christmas, won, errors, tips, maxLevel, christmasMax, frames);
});

void PublishPageState() {
  static bool ready = false;
  static double frames = 0;
  ++frames;
  // Ready once the game screen has started and the loading screen no longer covers it.
  if (!ready) ready = ContentController::Instance && ContentController::Instance->initialised() &&
                      !zn::World::Get().FindObjectOfType<Launch>();
  GameAutomationHost host;
  const UserModel* user = UserModel::Get();
  zn_page_state(ready, ready ? host.CurrentLevelNumber() : 0, Global::christmas, ready && host.LevelWon(),
                ready ? host.LevelErrors() : 0, user ? user->keyCount : 0, user ? user->levelMaxId : 0,
                user ? user->christmasMaxId : 0, frames);
}

}  // namespace

// Where a target of the automation language is on the canvas (pixels, origin bottom-left), for the
// page's read-only view: out = {x, y}; 1 when shown, 0 when inactive, -1 when not found.
extern "C" EMSCRIPTEN_KEEPALIVE int zn_locate(const char* target, float* out) {
  GameAutomationHost host;
  std::ostringstream quiet;
  ScriptRunner runner(host, quiet);
  zn::Vec2 p;
  bool shown = false;
  std::string error;
  if (!target || !runner.Locate(target, p, shown, error)) return -1;
  out[0] = p.x;
  out[1] = p.y;
  return shown ? 1 : 0;
}

// The page's animation frames drive the game: one WindowLoop frame each, as the desktop loop runs
// them, without the desktop's wait (the browser paces the frames).
int RunWindow(const CommandLine& cl) {
  static zn::Window window;
  zn::web::InstallPlatform();
  if (!StartWindow(cl, window)) return 1;
  static WindowLoop loop(window);
  emscripten_set_main_loop(
      [] {
        loop.Frame(WindowLoop::Clock::now());
        PublishPageState();
      },
      0, 1);
  return 0;
}
#endif
