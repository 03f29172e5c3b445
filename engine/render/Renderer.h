// Draws every active root canvas: canvases by (sorting layer, sorting order) — nested canvases with
// override sorting take their own place — then hierarchy order inside a canvas. Graphics are projected
// through their full 3-D matrices orthographically. The same picture can be made headless into a PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace zn {

class GameObject;
class Graphic;
class Canvas;

class Renderer {
 public:
  static Renderer& Get();

  struct DrawItem {
    Graphic* graphic;
    Canvas* canvas;  // the canvas whose sorting the item follows
    float alpha;     // canvas-group alpha above the graphic
    bool clipped;
    Rect clip;       // screen pixels, origin bottom-left, y up
  };
  // The draw list for the current camera, in drawing order.
  std::vector<DrawItem> CollectDrawList() const;

  // Clears and draws the scene into r (whose output is the camera's pixel size).
  void Draw(SDL_Renderer* r);
  // Draws what the desktop simulators show on top of the scene: pinned fingers as translucent
  // circles, and the F1 help as a dark panel in the middle.
  void DrawSimulatorOverlay(SDL_Renderer* r);
  // A fingerprint of what Draw and DrawSimulatorOverlay would put on r: output size, camera, colours,
  // and every graphic's projected triangles, colours, clips and pictures. Equal signatures draw the
  // same picture, so a window can leave an unchanged frame on screen.
  uint64_t FrameSignature(SDL_Renderer* r);
  // Pixels of r's output (origin top-left, y down): the box around what was redrawn, and how many
  // pixels were.
  struct Area {
    int x = 0, y = 0, w = 0, h = 0;
    long pixels = 0;
  };
  // Draws the frame FrameSignature(r) has just looked at into a target that keeps its pixels from
  // frame to frame: in full when `full` or when the target's picture is not the last one drawn here,
  // else only where the new frame differs from it (the same pixels a full draw gives). Returns the
  // part redrawn (empty when nothing changed). The simulator overlay is not part of it.
  Area DrawChanges(SDL_Renderer* r, bool full);
  // r's kept picture is gone (a new target, a lost one): its next DrawChanges draws in full.
  void ForgetKeptPicture(SDL_Renderer* r);
  // Forgets every texture made for r, and the surface it was made for (call before destroying it).
  static void ReleaseTextures(SDL_Renderer* r);
  // A software renderer drawing into `surface`. Draw puts its pictures straight into the surface's
  // pixels (32-bit RGB); SDL draws the rest. Null when SDL cannot make one.
  static SDL_Renderer* CreateSoftwareRenderer(SDL_Surface* surface);

  // Makes ready, without drawing, what drawing `root` would need on the renderer last drawn with:
  // text rasters and picture textures at the sizes they would show. root itself may be inactive (a
  // tree that has not woken); below it, inactive objects are skipped as drawing skips them. Does
  // nothing before the first Draw (a headless run rasterises nothing). False when it did nothing.
  bool Prepare(GameObject* root, bool withChildren = true);
  bool canPrepare() const { return drawnWith_ != nullptr; }
  // Drops what Prepare made that has not been drawn yet (scaled copies are kept for their first
  // draw until then): a new preparation replaces the last one's leftovers.
  static void ForgetPrepared();

  // Renders one picture with the software renderer into an offscreen surface; no display needed.
  // The camera is set to w × h for the picture and restored afterwards.
  bool RenderToPNG(const std::string& path, int w, int h);

  Color clearColor = Color::FromRGBA8(250, 246, 238);
  Color letterboxColor = Color::FromRGBA8(24, 24, 28);

  struct Stats {
    int graphics = 0, triangles = 0, drawCalls = 0;
    int scaledCopies = 0;  // pre-scaled copies kept for the software renderer (textures, or our own pictures)
  };
  Stats lastStats() const { return stats_; }

 private:
  Stats stats_;
  SDL_Renderer* drawnWith_ = nullptr;
};

// The lead's screenshot entry point: Renderer::Get().RenderToPNG.
bool RenderToPNG(const std::string& path, int w, int h);

}  // namespace zn
