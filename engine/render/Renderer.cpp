#include "engine/render/Renderer.h"


#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/PngWriter.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderInternal.h"
#include "engine/render/SoftBlit.h"

namespace zn {

namespace {

struct Projection {
  Rect vp;
  float halfW, halfH, pixelH;
  Vec2 ToScreen(Vec3 w) const {  // bottom-left origin
    return {vp.x + (w.x / halfW * 0.5f + 0.5f) * vp.width, vp.y + (w.y / halfH * 0.5f + 0.5f) * vp.height};
  }
};

Projection CurrentProjection() {
  Camera* cam = Camera::main();
  Projection p;
  p.vp = cam->viewport();
  p.halfW = cam->orthographicHalfWidth();
  p.halfH = cam->layoutSize().y / 200.0f;
  p.pixelH = float(cam->pixelHeight());
  return p;
}

// Most quads are upright rectangles: copying them is far cheaper than rasterising triangles (the
// software renderer especially).
struct UprightQuad {
  SDL_FRect dst;
  SDL_Rect src;  // in texture pixels (when textured)
  SDL_Color color;
  int flip;
  bool empty;  // edge-on or no source pixels: nothing to draw
};

struct Batch {
  Canvas* canvas;
  int layer, order, seq;
  std::vector<Renderer::DrawItem> items;
};

// Kept from frame to frame: a steady frame reuses their storage and allocates nothing.
struct FrameBuffers {
  std::vector<Batch> batches;  // the first `used` are this frame's; the rest keep their capacity
  size_t used = 0;
  std::vector<int> order;
  std::vector<Renderer::DrawItem> list;
  Mesh mesh;
  Mesh prepareMesh;  // Prepare's, apart from the frame's
  std::vector<SDL_Vertex> prepareVerts;
  std::vector<SDL_Vertex> verts;
  std::vector<UprightQuad> quads;

  // The frame FrameSignature last looked at, item by item, so that drawing it needs no second pass
  // over the meshes, and so that a kept picture can be redrawn only where it changed.
  struct Prepared {
    Renderer::DrawItem item;
    Mesh mesh;
    Mat4 m;
    bool draws;
    uint64_t print;  // everything the item puts on the screen
    SDL_Rect bounds; // the pixels it can touch (y down; empty when none)
  };
  std::vector<Prepared> prepared;  // the first `preparedCount` are the frame's
  size_t preparedCount = 0;
  SDL_Renderer* preparedFor = nullptr;
  uint64_t preparedScene = 0;  // size, camera and colours of the frame
  // What the kept picture shows, as of the last DrawChanges.
  struct Shown {
    uint64_t print;
    SDL_Rect bounds;
  };
  std::vector<Shown> shown;
  uint64_t shownScene = 0;
  SDL_Renderer* shownFor = nullptr;  // null: no kept picture
};

struct Walker {
  Projection proj;
  FrameBuffers& buf;

  int NewBatch(Canvas* cv) {
    if (buf.used == buf.batches.size()) buf.batches.emplace_back();
    Batch& b = buf.batches[buf.used];
    b.canvas = cv;
    b.layer = cv->sortingLayerValue();
    b.order = cv->sortingOrder;
    b.seq = int(buf.used);
    b.items.clear();
    return int(buf.used++);
  }

  Rect ScreenRectOf(RectTransform* rt) const {
    Vec3 c[4];
    rt->GetWorldCorners(c);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& w : c) {
      Vec2 s = proj.ToScreen(w);
      x0 = std::min(x0, s.x); y0 = std::min(y0, s.y); x1 = std::max(x1, s.x); y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }

  void Visit(GameObject* go, int batch, float alpha, bool clipped, Rect clip) {
    if (!go->activeInHierarchy()) return;
    Canvas* cv = go->GetComponent<Canvas>();
    if (cv && cv->enabled() && (batch < 0 || cv->overrideSorting)) {
      batch = NewBatch(cv);
    }
    if (batch < 0) {
      for (int i = 0; i < go->childCount(); ++i) Visit(go->GetChild(i), batch, alpha, clipped, clip);
      return;
    }
    for (auto& c : go->components()) {
      if (c->destroyPending() || !c->enabled()) continue;
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) alpha *= std::clamp(g->alpha, 0.f, 1.f);
      if (dynamic_cast<RectMask2D*>(c.get()) && go->rectTransform()) {
        Rect r = ScreenRectOf(go->rectTransform());
        if (clipped) {
          float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
          float x1 = std::min(r.xMax(), clip.xMax()), y1 = std::min(r.yMax(), clip.yMax());
          r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
        }
        clip = r;
        clipped = true;
      }
    }
    for (auto& c : go->components()) {
      if (c->destroyPending() || !c->enabled()) continue;
      if (auto* g = dynamic_cast<Graphic*>(c.get()))
        buf.batches[batch].items.push_back({g, buf.batches[batch].canvas, alpha, clipped, clip});
    }
    for (int i = 0; i < go->childCount(); ++i) Visit(go->GetChild(i), batch, alpha, clipped, clip);
  }
};

// The item's mesh at the pixel density it is drawn at, and its local-to-world matrix; false when
// it draws nothing.
bool PopulateItem(const Renderer::DrawItem& item, float unitToPx, Mesh& mesh, Mat4& m) {
  m = item.graphic->transform()->localToWorldMatrix();
  float ppu = std::max(m.GetColumn3(0).Length(), m.GetColumn3(1).Length()) * unitToPx;
  mesh.Clear();
  MeshContext ctx{ppu, item.alpha};
  item.graphic->PopulateMesh(mesh, ctx);
  return !mesh.indices.empty();
}

SDL_Color ToSdl(Color c) {
  auto q = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// A mesh's vertices in SDL's pixels (origin top-left, y down), coloured and with their texture points.
void ProjectVertices(const Mesh& mesh, const Mat4& m, const Projection& proj, std::vector<SDL_Vertex>& verts) {
  verts.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    Vec2 s = proj.ToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0}));
    verts[i].position = {s.x, proj.pixelH - s.y};
    verts[i].color = ToSdl(v.color);
    verts[i].tex_coord = {v.uv.x, v.uv.y};
  }
}

// ---- scaled copies ------------------------------------------------------------------------------
// The software renderer rescales a texture on every copy (with a fresh intermediate surface when it
// also blends or tints), and a tinted blend costs several times a plain one, which skips clear and
// solid pixels. A texture drawn at the same pixel size and tint for a few frames running (or twice
// in one frame) gets a copy made at that size and tint; later frames blit it plainly. Sizes or tints
// that keep changing (tweens) keep the direct path; copies not drawn for a few frames are dropped.

struct ScaledCopy {
  SDL_Renderer* renderer;
  SDL_Rect src;
  int w, h;
  Uint32 tint;           // 0xRRGGBB baked into the copy
  SDL_Texture* texture;  // null until the size has been seen often enough
  SDL_Surface* surface;  // instead of the texture where the renderer blits itself (never tinted)
  uint64_t lastFrame;
  int streak;  // consecutive frames drawn at this size and tint
  int uses;    // draws in the last frame
  bool ahead = false;  // made for a level prepared ahead, not drawn yet: kept until drawn or forgotten
};

struct CopyCache {
  std::unordered_map<const void*, std::vector<ScaledCopy>> bySource;  // a texture or a raster
  uint64_t frame = 1;
  long pixels = 0;
};

CopyCache& Copies() {
  static auto& c = *new CopyCache();  // process lifetime
  return c;
}

constexpr long kCopyBudget = 24L << 20;  // pixels (96 MB) over all copies
constexpr int kCopyAfterFrames = 3;      // frames running at one size before a copy is made
constexpr int kCopyKeepFrames = 3;       // an unused copy lives this long

void DestroyCopy(ScaledCopy& c) {
  if (!c.texture && !c.surface) return;
  if (c.texture) SDL_DestroyTexture(c.texture);
  if (c.surface) SDL_FreeSurface(c.surface);
  Copies().pixels -= long(c.w) * c.h;
  c.texture = nullptr;
  c.surface = nullptr;
}

// Pixels our blitter reads as they are (every raster is made so; anything else goes through SDL).
bool Blittable(const SDL_Surface* s) {
  return s->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(s) && (s->pitch & 3) == 0;
}

PixelSource SourceOf(SDL_Surface* s) {
  return {static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
}

// The raster's part `src` scaled to w × h into a picture of its own, drawn later unscaled: the same
// pixels the scaled draw would give.
SDL_Surface* MakeSurfaceCopy(SDL_Surface* source, const SDL_Rect& src, int w, int h) {
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return nullptr;
  BlitOp op;
  op.src = {src.x, src.y, src.w, src.h};
  op.dst = op.clip = {0, 0, w, h};
  op.blend = false;
  BlitPicture(SourceOf(source), {static_cast<uint32_t*>(copy->pixels), copy->pitch / 4, w, h}, op);
  return copy;
}

SDL_Texture* MakeCopy(SDL_Renderer* r, SDL_Texture* source, const SDL_Rect& src, int w, int h, Uint32 tint) {
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  SDL_QueryTexture(source, &format, nullptr, nullptr, nullptr);
  SDL_Texture* copy = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  // Switching to a texture drops the clip, and back to another texture does not bring it back.
  SDL_Rect clip{};
  bool clipped = SDL_RenderIsClipEnabled(r);
  if (clipped) SDL_RenderGetClipRect(r, &clip);
  if (SDL_SetRenderTarget(r, copy) != 0) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, Uint8(tint >> 16), Uint8(tint >> 8), Uint8(tint));
  SDL_SetTextureAlphaMod(source, 255);
  SDL_RenderCopy(r, source, &src, nullptr);
  SDL_SetRenderTarget(r, previous);
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  return copy;
}

// A texture copy of `source`, or with `raster` a copy of that surface (untinted). Null until the size
// has been drawn often enough, or at once `ahead` of its first draw (kept until drawn).
template <class Made>
Made* ScaledCopyOf(SDL_Renderer* r, SDL_Texture* source, const SDL_Rect& src, int w, int h, Uint32 tint, bool now = false,
                   SDL_Surface* raster = nullptr, bool ahead = false) {
  CopyCache& cache = Copies();
  auto& list = cache.bySource[raster ? static_cast<const void*>(raster) : source];
  auto make = [&](ScaledCopy& c) {
    if (raster) c.surface = MakeSurfaceCopy(raster, src, w, h);
    else c.texture = MakeCopy(r, source, src, w, h, tint);
    if (c.texture || c.surface) cache.pixels += long(w) * h;
  };
  auto made = [&](ScaledCopy& c) -> Made* {
    if constexpr (std::is_same_v<Made, SDL_Surface>) return c.surface;
    else return c.texture;
  };
  for (ScaledCopy& c : list) {
    if (c.renderer != r || c.w != w || c.h != h || c.tint != tint || c.src.x != src.x || c.src.y != src.y || c.src.w != src.w ||
        c.src.h != src.h)
      continue;
    if (ahead) {
      if (!c.texture && !c.surface && cache.pixels + long(w) * h <= kCopyBudget) {
        make(c);
        c.ahead = c.texture || c.surface;
      }
      return made(c);
    }
    c.ahead = false;
    if (c.lastFrame == cache.frame) {
      ++c.uses;
    } else {
      c.streak = c.lastFrame + 1 == cache.frame ? c.streak + 1 : 1;
      c.uses = 1;
      c.lastFrame = cache.frame;
    }
    if (!c.texture && !c.surface && (c.streak >= kCopyAfterFrames || c.uses >= 2) &&
        cache.pixels + long(w) * h <= kCopyBudget)
      make(c);
    return made(c);
  }
  list.push_back({r, src, w, h, tint, nullptr, nullptr, cache.frame, 1, 1});
  if ((now || ahead) && cache.pixels + long(w) * h <= kCopyBudget) {
    make(list.back());
    list.back().ahead = ahead && (list.back().texture || list.back().surface);
    return made(list.back());
  }
  return nullptr;
}

// Drops copies not used lately, and sizes seen only once. A source's list stays (empty) until the
// source texture goes: a picture tweened in size gets a new size each frame, and keeping the list's
// storage lets those frames allocate nothing.
void SweepCopies() {
  CopyCache& cache = Copies();
  for (auto& [source, list] : cache.bySource)
    std::erase_if(list, [&](ScaledCopy& c) {
      if (c.ahead) return false;
      bool stale = c.texture || c.surface ? c.lastFrame + kCopyKeepFrames < cache.frame : c.lastFrame + 1 < cache.frame;
      if (stale) DestroyCopy(c);
      return stale;
    });
}

// ---- upright quads ------------------------------------------------------------------------------

// Set while only the changed parts of a kept picture are drawn: the software renderer resamples a
// scaled picture cut by the clip from the cut rectangle, so such a picture is drawn from a copy at
// its drawn size at once (an unscaled copy cut anywhere gives the pixels of the whole).
bool drawingChangesOnly = false;



// False when the quad is turned, sheared or unevenly coloured.
// tw × th: the texture's pixels (0 × 0: untextured).
bool AsUprightQuad(int tw, int th, const std::vector<SDL_Vertex>& v, const int* idx, UprightQuad& q) {
  // Quads from Mesh::AddQuad: (a, b, d), (a, d, e) with a bottom-left, b top-left, d top-right, e bottom-right.
  if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
  const SDL_Vertex &a = v[idx[0]], &b = v[idx[1]], &d = v[idx[2]], &e = v[idx[5]];
  const float tol = 0.01f;
  if (std::fabs(a.position.x - b.position.x) > tol || std::fabs(d.position.x - e.position.x) > tol ||
      std::fabs(b.position.y - d.position.y) > tol || std::fabs(a.position.y - e.position.y) > tol)
    return false;
  if (std::fabs(a.tex_coord.x - b.tex_coord.x) > 1e-6f || std::fabs(d.tex_coord.x - e.tex_coord.x) > 1e-6f ||
      std::fabs(b.tex_coord.y - d.tex_coord.y) > 1e-6f || std::fabs(a.tex_coord.y - e.tex_coord.y) > 1e-6f)
    return false;
  auto same = [](SDL_Color p, SDL_Color o) { return p.r == o.r && p.g == o.g && p.b == o.b && p.a == o.a; };
  if (!same(a.color, b.color) || !same(a.color, d.color) || !same(a.color, e.color)) return false;
  float w = d.position.x - a.position.x, h = a.position.y - d.position.y;  // SDL y grows downwards
  q = {};
  q.color = a.color;
  q.dst = {std::min(a.position.x, d.position.x), std::min(a.position.y, d.position.y), std::fabs(w), std::fabs(h)};
  q.empty = std::fabs(w) < 1e-3f || std::fabs(h) < 1e-3f;
  if (tw == 0 || q.empty) return true;
  float u0 = a.tex_coord.x, u1 = d.tex_coord.x, vBottom = a.tex_coord.y, vTop = d.tex_coord.y;
  bool flipH = (w < 0) != (u1 < u0), flipV = (h < 0) != (vTop > vBottom);
  // A stretched middle piece of a sliced panel may span less than a texel: it repeats the one it is on.
  auto span = [](float t0, float t1, int size, int& at, int& len) {
    at = int(std::lround(std::min(t0, t1) * size));
    len = int(std::lround(std::fabs(t1 - t0) * size));
    if (len == 0) {
      at = std::clamp(int(std::floor(std::min(t0, t1) * size)), 0, size - 1);
      len = 1;
    }
  };
  span(u0, u1, tw, q.src.x, q.src.w);
  span(vTop, vBottom, th, q.src.y, q.src.h);
  q.empty = tw <= 0 || th <= 0;
  q.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
  return true;
}

void DrawUprightQuad(SDL_Renderer* r, SDL_Texture* tex, bool opaque, bool flat, const UprightQuad& q, bool software,
                     int outW, int outH) {
  if (q.empty) return;
  const SDL_Color c = q.color;
  // The software renderer draws whole pixels: edges are rounded (not truncated, as it would), so
  // neighbouring pieces of a sliced panel meet without gaps.
  SDL_Rect px{int(std::lround(q.dst.x)), int(std::lround(q.dst.y)), 0, 0};
  px.w = int(std::lround(q.dst.x + q.dst.w)) - px.x;
  px.h = int(std::lround(q.dst.y + q.dst.h)) - px.y;
  if (software && (px.w <= 0 || px.h <= 0)) return;
  if (!tex) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    if (software) SDL_RenderFillRect(r, &px);
    else SDL_RenderFillRectF(r, &q.dst);
    return;
  }
  const SDL_Rect* src = &q.src;
  // The software renderer scales a picture that reaches off the screen into a scratch surface of its
  // whole size, then copies that unscaled (a long list's backdrop: hundreds of MB a frame). A flat
  // picture gives the same pixels from a copy the size of its visible part.
  if (software && flat && (px.x < 0 || px.y < 0 || px.x + px.w > outW || px.y + px.h > outH)) {
    SDL_Rect clip{0, 0, outW, outH}, visible;
    if (SDL_RenderIsClipEnabled(r)) {
      SDL_Rect cr;
      SDL_RenderGetClipRect(r, &cr);
      SDL_IntersectRect(&clip, &cr, &clip);
    }
    if (!SDL_IntersectRect(&px, &clip, &visible)) return;
    if (SDL_Texture* copy = ScaledCopyOf<SDL_Texture>(r, tex, q.src, visible.w, visible.h, 0xFFFFFF, true)) {
      SDL_SetTextureBlendMode(copy, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureColorMod(copy, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(copy, c.a);
      SDL_RenderCopy(r, copy, nullptr, &visible);
      return;
    }
  }
  Uint8 mr = c.r, mg = c.g, mb = c.b;
  bool tinted = (c.r & c.g & c.b) != 255;
  if (software && (tinted || q.src.w != px.w || q.src.h != px.h) && long(px.w) * px.h <= 4096L * 4096L) {
    Uint32 tint = (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b;
    if (SDL_Texture* copy = ScaledCopyOf<SDL_Texture>(r, tex, q.src, px.w, px.h, tint, drawingChangesOnly)) {
      tex = copy;
      src = nullptr;
      mr = mg = mb = 255;
    }
  }
  SDL_SetTextureBlendMode(tex, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, mr, mg, mb);
  SDL_SetTextureAlphaMod(tex, c.a);
  if (software) {
    if (q.flip) SDL_RenderCopyEx(r, tex, src, &px, 0, nullptr, SDL_RendererFlip(q.flip));
    else SDL_RenderCopy(r, tex, src, &px);
  } else {
    if (q.flip) SDL_RenderCopyExF(r, tex, src, &q.dst, 0, nullptr, SDL_RendererFlip(q.flip));
    else SDL_RenderCopyF(r, tex, src, &q.dst);
  }
}

// ---- drawing straight into a software renderer's surface -----------------------------------------
// SDL's software renderer scales a tinted or blended picture into a fresh scratch surface on every
// copy and blends it with a generic per-pixel loop. Where we know the surface it draws into, upright
// quads are drawn into its pixels here instead, from the rasters' own pixels (no texture), with the
// same sampling and rounding.

// Software renderers drawing into surfaces made for them (screenshots, benches).
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& SurfaceRenderers() {
  static auto& v = *new std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>();  // process lifetime
  return v;
}

struct DirectTarget {
  SDL_Surface* surface = nullptr;  // null: draw through SDL
  PixelTarget px;
};

// The surface r draws into, when pictures may be blitted into it directly: r is a software renderer
// drawing straight (no target texture, viewport, scale) into a 32-bit RGB surface of its output size.
DirectTarget DirectTargetOf(SDL_Renderer* r, bool software, int outW, int outH) {
  DirectTarget t;
  if (!software || SDL_GetRenderTarget(r)) return t;
  SDL_Surface* s = nullptr;
  for (auto& [renderer, surface] : SurfaceRenderers())
    if (renderer == r) s = surface;
  if (!s) {
    SDL_Window* w = SDL_RenderGetWindow(r);
    s = w ? SDL_GetWindowSurface(w) : nullptr;
  }
  if (!s || s->w != outW || s->h != outH || (s->pitch & 3) != 0 || SDL_MUSTLOCK(s)) return t;
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888) return t;
  SDL_Rect vp;
  SDL_RenderGetViewport(r, &vp);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r, &sx, &sy);
  if (vp.x != 0 || vp.y != 0 || vp.w != outW || vp.h != outH || sx != 1 || sy != 1) return t;
  t.surface = s;
  t.px = {static_cast<uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h};
  return t;
}

// An upright quad drawn into the target's pixels (as DrawUprightQuad draws it through SDL). r's queued
// drawing must have been flushed.
void DrawUprightQuadDirect(SDL_Renderer* r, const DirectTarget& t, const Sprite::Pixels::Tex* raster, bool flat,
                           const UprightQuad& q, const PixelRect& clip) {
  if (q.empty) return;
  const SDL_Color c = q.color;
  const PixelRect px{int(std::lround(q.dst.x)), int(std::lround(q.dst.y)),
                     int(std::lround(q.dst.x + q.dst.w)) - int(std::lround(q.dst.x)),
                     int(std::lround(q.dst.y + q.dst.h)) - int(std::lround(q.dst.y))};
  if (px.w <= 0 || px.h <= 0) return;
  if (!raster) {
    FillPixels(t.px, px, clip, Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b, c.a != 255);
    return;
  }
  BlitOp op;
  op.src = {q.src.x, q.src.y, q.src.w, q.src.h};
  op.dst = px;
  op.clip = clip;
  op.r = c.r, op.g = c.g, op.b = c.b, op.a = c.a;
  op.blend = !(raster->opaque && c.a == 255);
  op.flipH = (q.flip & SDL_FLIP_HORIZONTAL) != 0;
  op.flipV = (q.flip & SDL_FLIP_VERTICAL) != 0;
  PixelSource from = SourceOf(raster->surface);
  // Every pixel of a flat picture is the same: one of them, stretched, is the whole.
  if (flat) op.src.w = op.src.h = 1;
  bool scaled = op.src.w != px.w || op.src.h != px.h;
  if (scaled && !flat && long(px.w) * px.h <= 4096L * 4096L) {
    if (SDL_Surface* copy = ScaledCopyOf<SDL_Surface>(r, nullptr, q.src, px.w, px.h, 0xFFFFFF, false, raster->surface)) {
      from = SourceOf(copy);
      op.src = {0, 0, px.w, px.h};
    }
  }
  BlitPicture(from, t.px, op);
}

// What DrawUprightQuad would copy for the software renderer, made now and kept for its first
// draw; draws nothing. It follows DrawUprightQuad's choices (a choice it misses only costs that
// copy being made when first drawn).
void CopyUprightQuadAhead(SDL_Renderer* r, SDL_Texture* tex, bool flat, const UprightQuad& q, int outW, int outH) {
  if (q.empty || !tex) return;
  const SDL_Color c = q.color;
  SDL_Rect px{int(std::lround(q.dst.x)), int(std::lround(q.dst.y)), 0, 0};
  px.w = int(std::lround(q.dst.x + q.dst.w)) - px.x;
  px.h = int(std::lround(q.dst.y + q.dst.h)) - px.y;
  if (px.w <= 0 || px.h <= 0) return;
  if (flat && (px.x < 0 || px.y < 0 || px.x + px.w > outW || px.y + px.h > outH)) {
    SDL_Rect clip{0, 0, outW, outH}, visible;
    if (SDL_IntersectRect(&px, &clip, &visible)) ScaledCopyOf<SDL_Texture>(r, tex, q.src, visible.w, visible.h, 0xFFFFFF, false, nullptr, true);
    return;
  }
  bool tinted = (c.r & c.g & c.b) != 255;
  if ((tinted || q.src.w != px.w || q.src.h != px.h) && long(px.w) * px.h <= 4096L * 4096L)
    ScaledCopyOf<SDL_Texture>(r, tex, q.src, px.w, px.h, (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b, false, nullptr,
                              true);
}

// The same for a renderer we blit into ourselves: DrawUprightQuadDirect's untinted copy of a scaled
// raster, made now and kept for its first draw.
void CopyUprightQuadDirectAhead(SDL_Renderer* r, const Sprite::Pixels::Tex* raster, bool flat, const UprightQuad& q) {
  if (q.empty || !raster || flat) return;
  const int x = int(std::lround(q.dst.x)), y = int(std::lround(q.dst.y));
  const int w = int(std::lround(q.dst.x + q.dst.w)) - x, h = int(std::lround(q.dst.y + q.dst.h)) - y;
  if (w <= 0 || h <= 0) return;
  if ((q.src.w != w || q.src.h != h) && long(w) * h <= 4096L * 4096L)
    ScaledCopyOf<SDL_Surface>(r, nullptr, q.src, w, h, 0xFFFFFF, false, raster->surface, true);
}


}  // namespace

SDL_Renderer* Renderer::CreateSoftwareRenderer(SDL_Surface* surface) {
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (r) {
    auto& known = SurfaceRenderers();
    std::erase_if(known, [&](const auto& e) { return e.first == r; });
    known.push_back({r, surface});
  }
  return r;
}

Renderer& Renderer::Get() {
  static Renderer r;
  return r;
}

namespace {

FrameBuffers& Buffers() {
  static auto& b = *new FrameBuffers();  // process lifetime
  return b;
}

// The draw list into the kept buffers (batches in a stable order: ties keep hierarchy order).
const std::vector<Renderer::DrawItem>& CollectInto(FrameBuffers& buf) {
  buf.used = 0;
  Walker w{CurrentProjection(), buf};
  World::Get().ForEachRoot([&](GameObject* root) { w.Visit(root, -1, 1, false, {}); });
  buf.order.clear();
  for (size_t i = 0; i < buf.used; ++i) buf.order.push_back(int(i));
  std::sort(buf.order.begin(), buf.order.end(), [&](int x, int y) {
    const Batch &a = buf.batches[size_t(x)], &b = buf.batches[size_t(y)];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  buf.list.clear();
  for (int i : buf.order) {
    const Batch& b = buf.batches[size_t(i)];
    buf.list.insert(buf.list.end(), b.items.begin(), b.items.end());
  }
  return buf.list;
}

// FNV-style mixing of 32-bit words: fast enough to run over every vertex of an idle frame.
struct Hasher {
  uint64_t value = 1469598103934665603ull;
  void Word(uint32_t w) { value = (value ^ w) * 1099511628211ull; }
  void Add(float f) {
    uint32_t w;
    std::memcpy(&w, &f, sizeof w);
    Word(w);
  }
  void Add(int i) { Word(uint32_t(i)); }
  void Add(uint64_t v) { Word(uint32_t(v)); Word(uint32_t(v >> 32)); }
  void Add(Color c) { Add(c.r); Add(c.g); Add(c.b); Add(c.a); }
  void Add(const Rect& r) { Add(r.x); Add(r.y); Add(r.width); Add(r.height); }
};

}  // namespace

namespace {

// The pixels an item can touch (SDL's pixels: origin top-left, y down), inside the output and its
// clip. Generous by two pixels: rounding of edges in either renderer stays inside.
SDL_Rect PixelBounds(const Renderer::DrawItem& item, const Mesh& mesh, const Mat4& m, const Projection& proj, int outW,
                     int outH) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const MeshVertex& v : mesh.vertices) {
    Vec2 s = proj.ToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0}));
    float x = s.x, y = proj.pixelH - s.y;
    if (!std::isfinite(x) || !std::isfinite(y)) return {0, 0, outW, outH};
    x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
  }
  if (x0 > x1) return {};
  auto px = [](float f, int hi) { return int(std::clamp(f, -4.f, float(hi) + 4)); };
  SDL_Rect screen{0, 0, outW, outH}, b{px(std::floor(x0) - 2, outW), px(std::floor(y0) - 2, outH), 0, 0}, out{};
  b.w = px(std::ceil(x1) + 2, outW) - b.x;
  b.h = px(std::ceil(y1) + 2, outH) - b.y;
  if (!SDL_IntersectRect(&b, &screen, &out)) return {};
  if (item.clipped) {
    SDL_Rect cr{int(std::floor(item.clip.x)), int(std::floor(proj.pixelH - item.clip.yMax())), int(std::ceil(item.clip.width)),
                int(std::ceil(item.clip.height))}, inside{};
    if (!SDL_IntersectRect(&out, &cr, &inside)) return {};
    out = inside;
  }
  return out;
}

}  // namespace

uint64_t Renderer::FrameSignature(SDL_Renderer* r) {
  Canvas::FitRootCanvases();
  Projection proj = CurrentProjection();
  Hasher scene;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  scene.Add(outW);
  scene.Add(outH);
  scene.Add(proj.vp);
  scene.Add(proj.halfW);
  scene.Add(proj.halfH);
  scene.Add(letterboxColor);
  scene.Add(clearColor);
  Hasher h;
  h.Add(scene.value);
  FrameBuffers& buf = Buffers();
  const float unitToPx = proj.vp.width / (2 * proj.halfW);
  const std::vector<DrawItem>& list = CollectInto(buf);
  if (buf.prepared.size() < list.size()) buf.prepared.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    FrameBuffers::Prepared& p = buf.prepared[i];
    p.item = list[i];
    p.print = 0;
    p.bounds = {};
    p.draws = PopulateItem(p.item, unitToPx, p.mesh, p.m);
    if (!p.draws) continue;
    const Mesh& mesh = p.mesh;
    Hasher ih;
    ih.Add(int(mesh.vertices.size()));
    ih.Add(int(p.item.clipped));
    if (p.item.clipped) ih.Add(p.item.clip);
    for (const MeshVertex& v : mesh.vertices) {
      Vec2 s = proj.ToScreen(p.m.MultiplyPoint({v.position.x, v.position.y, 0}));
      ih.Add(s.x);
      ih.Add(s.y);
      ih.Add(v.uv.x);
      ih.Add(v.uv.y);
      ih.Add(v.color);
    }
    for (int k : mesh.indices) ih.Add(k);
    for (const Mesh::Batch& b : mesh.batches) {
      ih.Add(b.pixels ? b.pixels->serial : uint64_t(0));
      ih.Add(b.pixels && b.pixels->generate ? ScaleStep(b.rasterScale) : 0);
      ih.Add(b.firstIndex);
      ih.Add(b.indexCount);
    }
    p.print = ih.value;
    p.bounds = PixelBounds(p.item, mesh, p.m, proj, outW, outH);
    h.Add(p.print);
  }
  buf.preparedCount = list.size();
  buf.preparedFor = r;
  buf.preparedScene = scene.value;
  h.Add(SimulatorOverlaySignature());
  return h.value;
}

std::vector<Renderer::DrawItem> Renderer::CollectDrawList() const { return CollectInto(Buffers()); }

void Renderer::ReleaseTextures(SDL_Renderer* r) {
  Get().ForgetKeptPicture(r);
  ReleaseAllTextures(r);
  std::erase_if(SurfaceRenderers(), [&](const auto& e) { return e.first == r; });
  if (Get().drawnWith_ == r) Get().drawnWith_ = nullptr;
}

void Renderer::ForgetPrepared() {
  for (auto& [source, list] : Copies().bySource)
    std::erase_if(list, [](ScaledCopy& c) {
      if (c.ahead) DestroyCopy(c);
      return c.ahead;
    });
}

bool Renderer::Prepare(GameObject* root, bool withChildren) {
  SDL_Renderer* r = drawnWith_;
  if (!r || !root) return false;
  Projection proj = CurrentProjection();
  const float unitToPx = proj.vp.width / (2 * proj.halfW);
  Mesh& mesh = Buffers().prepareMesh;
  std::vector<SDL_Vertex>& verts = Buffers().prepareVerts;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(r, &info);
  const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  const DirectTarget direct = DirectTargetOf(r, software, outW, outH);
  auto visit = [&](auto& self, GameObject* go, bool top) -> void {
    if (!top && !go->activeSelf()) return;
    for (auto& c : go->components()) {
      if (c->destroyPending() || !c->enabled()) continue;
      auto* g = dynamic_cast<Graphic*>(c.get());
      Mat4 m;
      if (!g || !PopulateItem({g, nullptr, 1, false, {}}, unitToPx, mesh, m)) continue;
      ProjectVertices(mesh, m, proj, verts);
      for (const Mesh::Batch& b : mesh.batches) {
        if (!b.pixels || b.indexCount == 0) continue;
        const int* idx = mesh.indices.data() + b.firstIndex;
        const bool upright = b.indexCount % 6 == 0;
        UprightQuad q;
        // As Draw chooses: our own blits from the raster where we know the target, else SDL's.
        if (direct.surface) {
          Sprite::Pixels::Tex* raster = b.pixels->AcquireRaster(r, b.rasterScale, false);
          if (!raster) continue;
          if (!Blittable(raster->surface) || !upright) {
            b.pixels->AcquireRaster(r, b.rasterScale, true);
            continue;
          }
          const int tw = raster->surface->w, th = raster->surface->h;
          bool allUpright = true;
          for (int k = 0; allUpright && k < b.indexCount; k += 6) allUpright = AsUprightQuad(tw, th, verts, idx + k, q);
          // A turned picture is drawn by SDL, from a texture of the raster.
          if (!allUpright) {
            b.pixels->AcquireRaster(r, b.rasterScale, true);
            continue;
          }
          for (int k = 0; k < b.indexCount && AsUprightQuad(tw, th, verts, idx + k, q); k += 6)
            CopyUprightQuadDirectAhead(r, raster, b.pixels->flat, q);
          continue;
        }
        SDL_Texture* tex = b.pixels->Acquire(r, b.rasterScale, nullptr);
        if (!tex || !software || !upright) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        for (int k = 0; k < b.indexCount && AsUprightQuad(tw, th, verts, idx + k, q); k += 6)
          CopyUprightQuadAhead(r, tex, b.pixels->flat, q, outW, outH);
      }
    }
    if (top && !withChildren) return;
    for (int i = 0; i < go->childCount(); ++i) self(self, go->GetChild(i), false);
  };
  visit(visit, root, true);
  return true;
}

uint64_t CurrentDrawFrame() { return Copies().frame; }

void ForgetScaledCopies(const void* source) {
  CopyCache& cache = Copies();
  auto it = cache.bySource.find(source);
  if (it == cache.bySource.end()) return;
  for (ScaledCopy& c : it->second) DestroyCopy(c);
  cache.bySource.erase(it);
}

void ForgetScaledCopiesFor(SDL_Renderer* r) {
  CopyCache& cache = Copies();
  for (auto& [source, list] : cache.bySource)
    std::erase_if(list, [&](ScaledCopy& c) {
      if (c.renderer != r) return false;
      DestroyCopy(c);
      return true;
    });
}

namespace {

// Draws one frame's items in order: the whole screen, or only the pixels inside a few disjoint
// rectangles (the rest of the target keeps the picture it has).
class Painter {
 public:
  Painter(SDL_Renderer* r, Renderer::Stats& stats, Color letterbox, Color background, const SDL_Rect* damage = nullptr,
          int damageCount = 0)
      : r_(r), stats_(stats), damage_(damage), damageCount_(damage ? damageCount : 0) {
    stats_ = {};
    Canvas::FitRootCanvases();
    proj_ = CurrentProjection();
    unitToPx = proj_.vp.width / (2 * proj_.halfW);
    lb_ = ToSdl(letterbox);
    bg_ = ToSdl(background);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    vpRect_ = {int(std::lround(proj_.vp.x)), int(std::lround(proj_.pixelH - proj_.vp.yMax())), int(std::lround(proj_.vp.width)),
               int(std::lround(proj_.vp.height))};
    SDL_GetRendererOutputSize(r, &outW_, &outH_);
    letterboxed_ = vpRect_.x > 0 || vpRect_.y > 0 || vpRect_.w < outW_ || vpRect_.h < outH_;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ++Copies().frame;
    direct_ = DirectTargetOf(r, software_, outW_, outH_);
    if (damage_) {
      for (int k = 0; k < damageCount_; ++k) Clear(&damage_[k]);
      cleared_ = true;
    }
  }

  float unitToPx = 1;

  // `bounds`: the pixels the item can touch, when known (only used to skip rectangles it misses).
  void Item(const Renderer::DrawItem& item, const Mesh& mesh, const Mat4& m, const SDL_Rect* bounds = nullptr) {
    std::vector<SDL_Vertex>& verts = Buffers().verts;
    const Projection& proj = proj_;
    ++stats_.graphics;
    if (!cleared_ && (item.clipped || mesh.batches.size() != 1)) Clear(nullptr);
    SDL_Rect cr{0, 0, outW_, outH_};
    if (item.clipped) {
      cr = {int(std::floor(item.clip.x)), int(std::floor(proj.pixelH - item.clip.yMax())), int(std::ceil(item.clip.width)),
            int(std::ceil(item.clip.height))};
      if (cr.w <= 0 || cr.h <= 0) return;
    }
    ProjectVertices(mesh, m, proj, verts);
    if (!damage_) {
      SDL_RenderSetClipRect(r_, item.clipped ? &cr : nullptr);
      Batches(item, mesh, cr);
      return;
    }
    // The rectangles are disjoint, so no pixel gets the item twice.
    for (int k = 0; k < damageCount_; ++k) {
      SDL_Rect clip = damage_[k];
      if (bounds && !SDL_HasIntersection(bounds, &clip)) continue;
      if (item.clipped && !SDL_IntersectRect(&cr, &damage_[k], &clip)) continue;
      SDL_RenderSetClipRect(r_, &clip);
      Batches(item, mesh, clip);
    }
  }

  void End() {
    if (!cleared_) Clear(nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    SweepCopies();
    for (auto& [source, list] : Copies().bySource)
      for (auto& c : list) stats_.scaledCopies += c.texture || c.surface;
  }

 private:
  // The item's batches, under the clip `clip` (already set on the renderer).
  void Batches(const Renderer::DrawItem& item, const Mesh& mesh, const SDL_Rect& clip) {
    SDL_Renderer* r = r_;
    FrameBuffers& buf = Buffers();
    std::vector<SDL_Vertex>& verts = buf.verts;
    std::vector<UprightQuad>& quads = buf.quads;
    const PixelRect clipPx{clip.x, clip.y, clip.w, clip.h};
    for (const Mesh::Batch& b : mesh.batches) {
      if (b.indexCount == 0) continue;
      bool opaque = false;
      SDL_Texture* tex = nullptr;
      Sprite::Pixels::Tex* raster = nullptr;
      int tw = 0, th = 0;
      if (b.pixels && direct_.surface) {
        // Pixels for our own blits; a texture only if SDL must draw the batch.
        raster = b.pixels->AcquireRaster(r, b.rasterScale, false);
        if (!raster) continue;
        opaque = raster->opaque;
        tw = raster->surface->w;
        th = raster->surface->h;
        if (!Blittable(raster->surface)) {
          raster = b.pixels->AcquireRaster(r, b.rasterScale, true);
          tex = raster ? raster->texture : nullptr;
          raster = nullptr;
          if (!tex) continue;
        }
      } else if (b.pixels) {
        tex = b.pixels->Acquire(r, b.rasterScale, &opaque);
        if (!tex) continue;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
      }
      // A batch of upright quads (a single image, a sliced panel) is drawn as copies.
      const int* idx = mesh.indices.data() + b.firstIndex;
      bool upright = b.indexCount % 6 == 0;
      quads.clear();
      for (int k = 0; upright && k < b.indexCount; k += 6) {
        UprightQuad q;
        upright = AsUprightQuad(tw, th, verts, idx + k, q);
        quads.push_back(q);
      }
      if (!cleared_ && !(upright && quads.size() == 1 && CoversScreen(quads[0], b.pixels != nullptr, opaque, item.clipped)))
        Clear(nullptr);
      cleared_ = true;
      if (upright && direct_.surface && (raster || !b.pixels)) {
        SDL_RenderFlush(r);  // what SDL still has queued goes first
        bool flat = b.pixels && b.pixels->flat;
        for (const UprightQuad& q : quads) DrawUprightQuadDirect(r, direct_, raster, flat, q, clipPx);
        stats_.drawCalls += int(quads.size());
        stats_.triangles += b.indexCount / 3;
        continue;
      }
      if (raster) {
        raster = b.pixels->AcquireRaster(r, b.rasterScale, true);
        if (!raster) continue;
        tex = raster->texture;
      }
      if (upright) {
        bool flat = b.pixels && b.pixels->flat;
        for (const UprightQuad& q : quads) DrawUprightQuad(r, tex, opaque, flat, q, software_, outW_, outH_);
        stats_.drawCalls += int(quads.size());
        stats_.triangles += b.indexCount / 3;
        continue;
      }
      if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
      }
      SDL_RenderGeometry(r, tex, verts.data(), int(verts.size()), mesh.indices.data() + b.firstIndex, b.indexCount);
      ++stats_.drawCalls;
      stats_.triangles += b.indexCount / 3;
    }
  }

  // The whole output, or one rectangle of it.
  void Clear(const SDL_Rect* area) {
    cleared_ = true;
    SDL_RenderSetClipRect(r_, area);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    // A clear ignores the clip: a part of the screen is cleared by filling it.
    if (letterboxed_) {
      SDL_SetRenderDrawColor(r_, lb_.r, lb_.g, lb_.b, 255);
      if (area) SDL_RenderFillRect(r_, area);
      else SDL_RenderClear(r_);
      SDL_SetRenderDrawColor(r_, bg_.r, bg_.g, bg_.b, 255);
      SDL_RenderFillRect(r_, &vpRect_);
    } else {
      SDL_SetRenderDrawColor(r_, bg_.r, bg_.g, bg_.b, 255);
      if (area) SDL_RenderFillRect(r_, area);
      else SDL_RenderClear(r_);
    }
  }

  // Clearing the whole screen is a large part of a software frame; a first picture that is opaque
  // and covers the screen (a background) makes it unnecessary.
  bool CoversScreen(const UprightQuad& q, bool textured, bool opaque, bool clipped) const {
    if (!software_ || letterboxed_ || clipped || q.empty || q.color.a != 255 || (textured && !opaque)) return false;
    return std::lround(q.dst.x) <= 0 && std::lround(q.dst.y) <= 0 && std::lround(q.dst.x + q.dst.w) >= outW_ &&
           std::lround(q.dst.y + q.dst.h) >= outH_;
  }

  SDL_Renderer* r_;
  Renderer::Stats& stats_;
  const SDL_Rect* damage_;
  int damageCount_;
  Projection proj_{};
  SDL_Color lb_{}, bg_{};
  SDL_Rect vpRect_{};
  int outW_ = 0, outH_ = 0;
  bool letterboxed_ = false, software_ = false, cleared_ = false;
  DirectTarget direct_;
};

}  // namespace

void Renderer::Draw(SDL_Renderer* r) {
  drawnWith_ = r;
  Painter painter(r, stats_, letterboxColor, clearColor);
  FrameBuffers& buf = Buffers();
  for (const DrawItem& item : CollectInto(buf)) {
    Mat4 m;
    if (PopulateItem(item, painter.unitToPx, buf.mesh, m)) painter.Item(item, buf.mesh, m);
  }
  painter.End();
}

namespace {

// A few disjoint rectangles covering every changed pixel. Two far-apart changes (a shaking icon at
// the top, a blinking one at the bottom) stay two small rectangles; beyond four, the pair that grows
// least is merged.
struct Damage {
  static constexpr int kMax = 4;
  SDL_Rect rects[kMax];
  int count = 0;

  static long AreaOf(const SDL_Rect& r) { return long(r.w) * r.h; }
  void Add(SDL_Rect b) {
    if (b.w <= 0 || b.h <= 0) return;
    for (;;) {
      int merge = -1;
      for (int k = 0; k < count && merge < 0; ++k)
        if (SDL_HasIntersection(&rects[k], &b)) merge = k;
      if (merge < 0 && count == kMax) {
        long best = 0;
        for (int k = 0; k < count; ++k) {
          SDL_Rect u;
          SDL_UnionRect(&rects[k], &b, &u);
          long growth = AreaOf(u) - AreaOf(rects[k]) - AreaOf(b);
          if (merge < 0 || growth < best) merge = k, best = growth;
        }
      }
      if (merge < 0) break;
      SDL_UnionRect(&rects[merge], &b, &b);
      rects[merge] = rects[--count];
    }
    rects[count++] = b;
  }
};

}  // namespace

Renderer::Area Renderer::DrawChanges(SDL_Renderer* r, bool full) {
  drawnWith_ = r;
  FrameBuffers& buf = Buffers();
  if (buf.preparedFor != r) FrameSignature(r);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  Damage damage;
  bool partial = !full && buf.shownFor == r && buf.shownScene == buf.preparedScene;
  if (partial) {
    // Where an item differs from the one drawn at its place in the list, both its old and its new
    // pixels change; everything else is drawn exactly as it was.
    size_t n = std::max(buf.shown.size(), buf.preparedCount);
    for (size_t i = 0; i < n; ++i) {
      bool old = i < buf.shown.size(), now = i < buf.preparedCount;
      if (old && now && buf.shown[i].print == buf.prepared[i].print) continue;
      if (old) damage.Add(buf.shown[i].bounds);
      if (now) damage.Add(buf.prepared[i].bounds);
    }
  } else {
    damage.Add({0, 0, outW, outH});
  }
  Area area;
  if (damage.count > 0) {
    Painter painter(r, stats_, letterboxColor, clearColor, partial ? damage.rects : nullptr, damage.count);
    drawingChangesOnly = partial;
    for (size_t i = 0; i < buf.preparedCount; ++i) {
      const FrameBuffers::Prepared& p = buf.prepared[i];
      if (p.draws) painter.Item(p.item, p.mesh, p.m, partial ? &p.bounds : nullptr);
    }
    drawingChangesOnly = false;
    painter.End();
    SDL_Rect box = damage.rects[0];
    for (int k = 0; k < damage.count; ++k) {
      SDL_UnionRect(&box, &damage.rects[k], &box);
      area.pixels += Damage::AreaOf(damage.rects[k]);
    }
    area = {box.x, box.y, box.w, box.h, area.pixels};
  } else {
    stats_ = {};
  }
  buf.shown.resize(buf.preparedCount);
  for (size_t i = 0; i < buf.preparedCount; ++i) buf.shown[i] = {buf.prepared[i].print, buf.prepared[i].bounds};
  buf.shownScene = buf.preparedScene;
  buf.shownFor = r;
  buf.preparedFor = nullptr;
  return area;
}

void Renderer::ForgetKeptPicture(SDL_Renderer* r) {
  FrameBuffers& buf = Buffers();
  if (buf.shownFor == r) buf.shownFor = nullptr;
  if (buf.preparedFor == r) buf.preparedFor = nullptr;
}

bool Renderer::RenderToPNG(const std::string& path, int w, int h) {
  if (w <= 0 || h <= 0) {
    Debug::LogError("Screenshot: bad size ", w, "x", h);
    return false;
  }
  EnsureMediaLibraries();
  Camera* cam = Camera::main();
  int oldW = cam->pixelWidth(), oldH = cam->pixelHeight();
  cam->SetScreen(w, h);
  SDL_Surface* surface = NewSurface(w, h);
  SDL_Renderer* sw = surface ? CreateSoftwareRenderer(surface) : nullptr;
  bool ok = false;
  if (!sw) {
    Debug::LogError("Screenshot: no software renderer: ", SDL_GetError());
  } else {
    Draw(sw);
    SDL_RenderPresent(sw);
    ReleaseTextures(sw);
    SDL_DestroyRenderer(sw);
    std::string why;
    ok = WritePng(path, surface, why);
    if (!ok) Debug::LogError("Screenshot: cannot write ", path, ": ", why);
  }
  if (surface) SDL_FreeSurface(surface);
  cam->SetScreen(oldW, oldH);
  Canvas::FitRootCanvases();
  return ok;
}

bool RenderToPNG(const std::string& path, int w, int h) { return Renderer::Get().RenderToPNG(path, w, h); }

}  // namespace zn
