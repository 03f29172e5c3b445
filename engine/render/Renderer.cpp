#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderInternal.h"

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

struct Batch {
  Canvas* canvas;
  int layer, order, seq;
  std::vector<Renderer::DrawItem> items;
};

struct Walker {
  Projection proj;
  std::vector<Batch> batches;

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
      batches.push_back({cv, cv->sortingLayerValue(), cv->sortingOrder, int(batches.size()), {}});
      batch = int(batches.size()) - 1;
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
        batches[batch].items.push_back({g, batches[batch].canvas, alpha, clipped, clip});
    }
    for (int i = 0; i < go->childCount(); ++i) Visit(go->GetChild(i), batch, alpha, clipped, clip);
  }
};

SDL_Color ToSdl(Color c) {
  auto q = [](float v) { return Uint8(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

// Most quads are upright rectangles: copying them is far cheaper than rasterising triangles (the
// software renderer especially). Returns false when the quad is turned, sheared or unevenly coloured.
bool DrawAxisAlignedQuad(SDL_Renderer* r, SDL_Texture* tex, bool opaque, const std::vector<SDL_Vertex>& v, const int* idx) {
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
  auto same = [](SDL_Color p, SDL_Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; };
  if (!same(a.color, b.color) || !same(a.color, d.color) || !same(a.color, e.color)) return false;
  float w = d.position.x - a.position.x, h = a.position.y - d.position.y;  // SDL y grows downwards
  if (std::fabs(w) < 1e-3f || std::fabs(h) < 1e-3f) return true;  // edge-on: nothing to draw
  SDL_FRect dst{std::min(a.position.x, d.position.x), std::min(a.position.y, d.position.y), std::fabs(w), std::fabs(h)};
  SDL_Color c = a.color;
  if (!tex) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &dst);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  float u0 = a.tex_coord.x, u1 = d.tex_coord.x, vBottom = a.tex_coord.y, vTop = d.tex_coord.y;
  bool flipH = (w < 0) != (u1 < u0), flipV = (h < 0) != (vTop > vBottom);
  SDL_Rect src{int(std::lround(std::min(u0, u1) * tw)), int(std::lround(std::min(vTop, vBottom) * th)),
               int(std::lround(std::fabs(u1 - u0) * tw)), int(std::lround(std::fabs(vBottom - vTop) * th))};
  if (src.w <= 0 || src.h <= 0) return true;
  SDL_SetTextureBlendMode(tex, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
  int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
  if (flip) SDL_RenderCopyExF(r, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  else SDL_RenderCopyF(r, tex, &src, &dst);
  return true;
}

}  // namespace

Renderer& Renderer::Get() {
  static Renderer r;
  return r;
}

std::vector<Renderer::DrawItem> Renderer::CollectDrawList() const {
  Walker w;
  w.proj = CurrentProjection();
  World::Get().ForEachRoot([&](GameObject* root) { w.Visit(root, -1, 1, false, {}); });
  std::stable_sort(w.batches.begin(), w.batches.end(), [](const Batch& a, const Batch& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  std::vector<DrawItem> out;
  for (auto& b : w.batches) out.insert(out.end(), b.items.begin(), b.items.end());
  return out;
}

void Renderer::ReleaseTextures(SDL_Renderer* r) { ReleaseAllTextures(r); }

void Renderer::Draw(SDL_Renderer* r) {
  stats_ = {};
  Canvas::FitRootCanvases();
  Projection proj = CurrentProjection();
  SDL_Color lb = ToSdl(letterboxColor), bg = ToSdl(clearColor);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_Rect vpRect{int(std::lround(proj.vp.x)), int(std::lround(proj.pixelH - proj.vp.yMax())),
                  int(std::lround(proj.vp.width)), int(std::lround(proj.vp.height))};
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  bool letterboxed = vpRect.x > 0 || vpRect.y > 0 || vpRect.w < outW || vpRect.h < outH;
  if (letterboxed) {
    SDL_SetRenderDrawColor(r, lb.r, lb.g, lb.b, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, &vpRect);
  } else {
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r);
  }

  Mesh mesh;
  std::vector<SDL_Vertex> verts;
  const float unitToPx = proj.vp.width / (2 * proj.halfW);
  for (const DrawItem& item : CollectDrawList()) {
    Transform* t = item.graphic->transform();
    Mat4 m = t->localToWorldMatrix();
    float ppu = std::max(m.GetColumn3(0).Length(), m.GetColumn3(1).Length()) * unitToPx;
    mesh.Clear();
    MeshContext ctx{ppu, item.alpha};
    item.graphic->PopulateMesh(mesh, ctx);
    if (mesh.indices.empty()) continue;
    ++stats_.graphics;
    if (item.clipped) {
      SDL_Rect cr{int(std::floor(item.clip.x)), int(std::floor(proj.pixelH - item.clip.yMax())),
                  int(std::ceil(item.clip.width)), int(std::ceil(item.clip.height))};
      if (cr.w <= 0 || cr.h <= 0) continue;
      SDL_RenderSetClipRect(r, &cr);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    verts.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const MeshVertex& v = mesh.vertices[i];
      Vec2 s = proj.ToScreen(m.MultiplyPoint({v.position.x, v.position.y, 0}));
      verts[i].position = {s.x, proj.pixelH - s.y};
      verts[i].color = ToSdl(v.color);
      verts[i].tex_coord = {v.uv.x, v.uv.y};
    }
    for (const Mesh::Batch& b : mesh.batches) {
      if (b.indexCount == 0) continue;
      bool opaque = false;
      SDL_Texture* tex = b.pixels ? b.pixels->Acquire(r, b.rasterScale, &opaque) : nullptr;
      if (b.pixels && !tex) continue;
      if (b.indexCount == 6 && DrawAxisAlignedQuad(r, tex, opaque, verts, mesh.indices.data() + b.firstIndex)) {
        ++stats_.drawCalls;
        stats_.triangles += 2;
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
  SDL_RenderSetClipRect(r, nullptr);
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
  SDL_Renderer* sw = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool ok = false;
  if (!sw) {
    Debug::LogError("Screenshot: no software renderer: ", SDL_GetError());
  } else {
    Draw(sw);
    SDL_RenderPresent(sw);
    ReleaseAllTextures(sw);
    SDL_DestroyRenderer(sw);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Debug::LogError("Screenshot: cannot write ", path, ": ", IMG_GetError());
  }
  if (surface) SDL_FreeSurface(surface);
  cam->SetScreen(oldW, oldH);
  Canvas::FitRootCanvases();
  return ok;
}

bool RenderToPNG(const std::string& path, int w, int h) { return Renderer::Get().RenderToPNG(path, w, h); }

}  // namespace zn
