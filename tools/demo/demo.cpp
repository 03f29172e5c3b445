// zn_demo: the engine's demo scene (buttons, labels in six languages, a draggable picture, a scroll
// list). With no options it opens a window; --screenshot renders the scene headless into a PNG;
// --window-screenshot takes the same picture from the window after a few frames. In the window, F12
// saves what it shows to zn_demo_window.png.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Demo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

// The two paths select the mode: a screenshot path means headless, otherwise a window opens, and
// windowScreenshot makes that window save a picture and quit.
struct Options {
  std::string screenshot, windowScreenshot;
  int width = 450, height = 800;
  int frames = -1;  // window: quit after this many frames (-1: run until closed)
};

const char* kUsage =
    "usage: zn_demo [--size WxH] [--screenshot OUT.png | --window-screenshot OUT.png] [--frames N]\n"
    "  (no option)               play the demo in a window\n"
    "  --screenshot OUT.png      render the scene headless (software renderer) and exit\n"
    "  --window-screenshot OUT   open the window, draw a few frames, save what it shows and exit\n"
    "  --size WxH                picture or window size in pixels (default 450x800)\n"
    "  --frames N                close the window after N frames\n"
    "In the window: F12 saves the picture to zn_demo_window.png, F1 lists the desktop simulators.\n";

// Returns false on an unknown option, a missing or out-of-range value, or both picture options
// together; main then prints the usage. A repeated option overwrites the earlier value.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the outer loop's index as it takes the value, so the value is not parsed as an
    // option afterwards.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--window-screenshot") {
      if (!value(o.windowScreenshot)) return false;
    } else if (a == "--size") {
      // Both numbers must be read and lie between 1 and 8192: "450x800" passes, "450" and "0x800"
      // do not.
      if (!value(v) || std::sscanf(v.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0 ||
          o.width > 8192 || o.height > 8192)
        return false;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // A character left after the number, as in "12a", refuses the value. The upper limit also
      // keeps the cast to int below from overflowing.
      if (*end || n < 0 || n > 1000000) return false;
      o.frames = int(n);
    } else {
      return false;
    }
  }
  return o.screenshot.empty() || o.windowScreenshot.empty();
}

void BuildScene() {
  zn::GameObject* canvas = zn::GameObject::Create("Canvas");
  canvas->AddComponent<zn::Canvas>();
  zn::BuildEngineDemo(canvas);
}

// Layout and start-up run in the frame loop; two frames settle the scene.
void Settle() {
  // A fixed step instead of measured time keeps the headless picture independent of how fast the
  // machine runs.
  for (int i = 0; i < 2; ++i) zn::World::Get().Step(1.0f / 60, 1.0 / 60);
}

int Headless(const Options& o) {
  // The size is set before the scene is built and stepped, so that layout works with the picture's
  // dimensions.
  zn::Camera::main()->SetScreen(o.width, o.height);
  BuildScene();
  Settle();
  if (!zn::RenderToPNG(o.screenshot, o.width, o.height)) return 1;
  std::printf("zn_demo: wrote %s (%dx%d)\n", o.screenshot.c_str(), o.width, o.height);
  return 0;
}

// Reads back what has been drawn on the renderer, so it must run after drawing and before
// presenting.
bool SaveWindow(SDL_Renderer* r, const std::string& path) {
  int w = 0, h = 0;
  // Output size is in pixels, which on a high-density display can be larger than the window's size
  // in screen units.
  SDL_GetRendererOutputSize(r, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  // The chain stops at the first failure, so a null surface is never dereferenced. The surface is
  // freed below whether or not the save worked.
  bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "zn_demo: cannot save the window: %s\n", SDL_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

int Windowed(const Options& o) {
  zn::SdlInput::Init();
  zn::Window window;
  if (!window.Open(o.width, o.height, "ZEPHYR NOOK engine demo")) return 1;
  SDL_Renderer* r = window.sdlRenderer();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  std::printf("zn_demo: %s renderer\n", info.name);
  // Passes both the window's size in screen units and the output's size in pixels, since SDL
  // reports the mouse in the former while drawing uses the latter. Must be called again whenever
  // either changes.
  auto metrics = [&] {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
    SDL_GetRendererOutputSize(r, &pw, &ph);
    zn::SdlInput::SetWindowMetrics(ww, wh, pw, ph);
  };
  metrics();
  BuildScene();
  // Frames count from 0, so the default takes the picture on the eleventh pass, after the scene
  // has had time to settle.
  const int shotFrame = o.frames >= 0 ? o.frames : 10;
  auto last = std::chrono::steady_clock::now();
  int rc = 0;
  for (int frame = 0;; ++frame) {
    SDL_Event e;
    bool quit = false, save = false;
    while (SDL_PollEvent(&e)) {
      // Key repeats are ignored, so holding F12 saves one picture.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12 && !e.key.repeat) save = true;
      if (e.type == SDL_QUIT) quit = true;
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
        // The window takes over its new size first; then the input side gets the matching metrics.
        window.SyncSize();
        metrics();
      }
      zn::SdlInput::HandleEvent(e);
    }
    if (quit || zn::World::Get().quitRequested()) break;
    auto now = std::chrono::steady_clock::now();
    // Caps the step at 0.1 s: after a two-second stall, such as a dragged window, the scene
    // advances by 0.1 s instead of jumping.
    double dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
    last = now;
    // Input is updated before the world steps, so the step sees this frame's events.
    zn::SdlInput::Update(dt);
    zn::World::Get().Step(float(dt), dt);
    bool shoot = !o.windowScreenshot.empty() && frame == shotFrame;
    if (shoot || save) {
      // Read back before presenting: the back buffer is undefined afterwards.
      zn::Renderer::Get().Draw(r);
      zn::Renderer::Get().DrawSimulatorOverlay(r);
      // If F12 is pressed on the very frame of the requested picture, the requested path wins.
      std::string path = shoot ? o.windowScreenshot : "zn_demo_window.png";
      bool ok = SaveWindow(r, path);
      if (ok) std::printf("zn_demo: wrote %s\n", path.c_str());
      SDL_RenderPresent(r);
      if (shoot) {
        rc = ok ? 0 : 1;
        break;
      }
      // This path has already drawn and presented, so window.Render is skipped, and the frame
      // limit with it. The >= in that test still ends the run on the next pass.
      continue;
    }
    window.Render();
    if (o.frames >= 0 && frame >= o.frames) break;
  }
  window.Close();
  zn::SdlInput::Shutdown();
  return rc;
}

}  // namespace

// Exit codes are 2 for bad arguments, 1 when the window or picture fails and 0 otherwise.
// InstallEngine comes before either mode builds its scene, and the world is reset once the mode
// has returned.
int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  zn::InstallEngine();
  int rc = o.screenshot.empty() ? Windowed(o) : Headless(o);
  zn::World::Get().Reset();
  return rc;
}
