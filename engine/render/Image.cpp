/*
 * Turns an image's rectangle, sprite, colour and fill settings into triangles appended to a Mesh.
 * PopulateMesh first settles the drawn rectangle p0..p1: narrowed for preserveAspect and, for a
 * bordered sprite filled along an axis, cut to the fill. It then takes one of three paths: a
 * nine-slice grid, a single quad with matching uvs, or a radial fan whose rim points come from
 * RayToEdge. Each path sets the texture before adding triangles, because the mesh assigns
 * triangles to its latest batch.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace zn {

ZN_REGISTER(Image)

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  v("imageType", type);  // "type" names the component in templates
  v("fillMethod", fillMethod);
  v("fillOrigin", fillOrigin);
  v("fillAmount", fillAmount);
  v("fillClockwise", fillClockwise);
  v("preserveAspect", preserveAspect);
}

void Image::Methods(MethodRegistrar<Image>& r) {
  r.Add("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(const std::string& id) { sprite = id.empty() ? nullptr : Sprite::Load(id); }

void Image::SetNativeSize() {
  if (!sprite || !rectTransform()) return;
  rectTransform()->SetSize(sprite->nativeSize());
}

namespace {

// Point where a ray from the centre at `deg` leaves a rectangle of half sizes (hw, hh).
Vec2 RayToEdge(float deg, float hw, float hh) {
  float c = std::cos(deg * kDeg2Rad), s = std::sin(deg * kDeg2Rad);
  // The nearer edge wins. An axis the ray hardly moves along sets no limit, which also avoids
  // dividing by zero. With half sizes 50 and 20 at 45 degrees the limits are 70.7 and 28.3, so the
  // ray leaves at (20, 20).
  float t = 1e9f;
  if (std::fabs(c) > 1e-6f) t = std::min(t, hw / std::fabs(c));
  if (std::fabs(s) > 1e-6f) t = std::min(t, hh / std::fabs(s));
  return {c * t, s * t};
}

}  // namespace

void Image::PopulateMesh(Mesh& mesh, const MeshContext& ctx) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Color col = color_;
  col.a *= ctx.alpha;
  if (col.a <= 0) return;
  Sprite::Pixels* px = sprite ? sprite->pixels() : nullptr;
  // At least 1, because both sizes are divisors below.
  float sw = sprite ? float(std::max(1, sprite->width())) : 1, sh = sprite ? float(std::max(1, sprite->height())) : 1;
  Vec2 p0 = r.min(), p1 = r.max();
  // Shrinks one side about the centre: a square sprite in a 200 x 100 rectangle is drawn 100 x
  // 100.
  if (sprite && preserveAspect && type != ImageType::Sliced) {
    float aspect = sw / sh;
    if (r.width / std::max(r.height, 1e-6f) > aspect) {
      float w = r.height * aspect;
      p0.x = r.center().x - w / 2; p1.x = p0.x + w;
    } else {
      float h = r.width / aspect;
      p0.y = r.center().y - h / 2; p1.y = p0.y + h;
    }
  }
  float quadPxW = (p1.x - p0.x) * ctx.pixelsPerUnit, quadPxH = (p1.y - p0.y) * ctx.pixelsPerUnit;
  // The larger axis decides, so an unevenly stretched sprite gets a raster scale that suits its
  // longer stretch.
  float simpleScale = std::max(std::fabs(quadPxW) / sw, std::fabs(quadPxH) / sh);

  Vec4 border = sprite ? sprite->border() : Vec4{};
  bool hasBorder = sprite && (border.x + border.y + border.z + border.w) > 0;
  bool sliced = type == ImageType::Sliced && hasBorder;
  // A bordered sprite filled along an axis keeps its ends (a rounded progress bar stays rounded).
  if (type == ImageType::Filled && hasBorder && fillMethod != FillMethod::Radial360) {
    // Cutting the rectangle before slicing moves the far cap along with the fill instead of
    // cropping it.
    float a = std::clamp(fillAmount, 0.f, 1.f);
    if (a <= 0) return;
    if (fillMethod == FillMethod::Horizontal) {
      float w = (p1.x - p0.x) * a;
      if (fillOrigin == 1) p0.x = p1.x - w; else p1.x = p0.x + w;
    } else {
      float h = (p1.y - p0.y) * a;
      if (fillOrigin == 1) p0.y = p1.y - h; else p1.y = p0.y + h;
    }
    sliced = true;
  }
  if (sliced) {
    float ppu = sprite->pixelsPerUnit();
    float L = border.x / ppu, B = border.y / ppu, R = border.z / ppu, T = border.w / ppu;
    float w = p1.x - p0.x, h = p1.y - p0.y;
    // Borders larger than the rectangle shrink together, as a panel smaller than its corners would.
    float fx = (L + R) > w && L + R > 0 ? w / (L + R) : 1, fy = (B + T) > h && B + T > 0 ? h / (B + T) : 1;
    // One factor for all four sides keeps the corners in proportion: borders of 10 + 10 in a width
    // of 10 give 0.5, and top and bottom halve too.
    float f = std::min(fx, fy);
    L *= f; R *= f; B *= f; T *= f;
    mesh.SetTexture(px, ctx.pixelsPerUnit / ppu * f);
    float xs[4] = {p0.x, p0.x + L, p1.x - R, p1.x};
    float ys[4] = {p0.y, p0.y + B, p1.y - T, p1.y};
    float us[4] = {0, border.x / sw, 1 - border.z / sw, 1};
    // v runs down the texture while y runs up, so the bottom row starts at 1.
    float vs[4] = {1, 1 - border.y / sh, border.w / sh, 0};
    int idx[4][4];
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) idx[j][i] = mesh.AddVertex({xs[i], ys[j]}, {us[i], vs[j]}, col);
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // Absent borders, or a middle squeezed to nothing, leave empty cells.
        if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
        mesh.AddTriangle(idx[j][i], idx[j + 1][i], idx[j + 1][i + 1]);
        mesh.AddTriangle(idx[j][i], idx[j + 1][i + 1], idx[j][i + 1]);
      }
    return;
  }

  mesh.SetTexture(px, simpleScale);
  if (type != ImageType::Filled) {
    mesh.AddQuad(p0, p1, {0, 1}, {1, 0}, col);
    return;
  }
  float a = std::clamp(fillAmount, 0.f, 1.f);
  if (a <= 0) return;
  if (fillMethod == FillMethod::Horizontal) {
    float w = (p1.x - p0.x) * a;
    // The uvs crop the sprite rather than squeeze it: 0.25 from the right shows u from 0.75 to 1.
    if (fillOrigin == 1) mesh.AddQuad({p1.x - w, p0.y}, p1, {1 - a, 1}, {1, 0}, col);
    else mesh.AddQuad(p0, {p0.x + w, p1.y}, {0, 1}, {a, 0}, col);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    float h = (p1.y - p0.y) * a;
    if (fillOrigin == 1) mesh.AddQuad({p0.x, p1.y - h}, p1, {0, a}, {1, 0}, col);
    else mesh.AddQuad(p0, {p1.x, p0.y + h}, {0, 1}, {1, 1 - a}, col);
    return;
  }
  // Radial: a fan from the centre, sweeping from the origin side.
  Vec2 c = (p0 + p1) * 0.5f;
  float hw = (p1.x - p0.x) / 2, hh = (p1.y - p0.y) / 2;
  static const float kStart[4] = {-90, 0, 90, 180};
  float start = kStart[std::clamp(fillOrigin, 0, 3)];
  float sweep = 360 * a, dir = fillClockwise ? -1.f : 1.f;
  // The start, the corners passed and the end (on the stack: a fill animated every frame).
  float steps[6] = {0};
  int count = 1;
  for (Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
    float ang = std::atan2(corner.y, corner.x) * kRad2Deg;
    // Degrees swept from the start before this corner is reached. For a square filled a quarter
    // clockwise from the bottom, the sweep is 90 and only the bottom-left corner, at 45, is
    // passed, giving steps 0, 45, 90. Without that point the fan would cut straight across the
    // corner.
    float s = WrapAngle360((ang - start) * dir);
    if (s > 0 && s < sweep) steps[count++] = s;
  }
  steps[count++] = sweep;
  for (int i = 1; i < count; ++i)  // a handful: insertion sort
    for (int j = i; j > 0 && steps[j] < steps[j - 1]; --j) std::swap(steps[j], steps[j - 1]);
  auto uvOf = [&](Vec2 p) { return Vec2{(p.x - p0.x) / (p1.x - p0.x), 1 - (p.y - p0.y) / (p1.y - p0.y)}; };
  int centre = mesh.AddVertex(c, uvOf(c), col);
  int prev = -1;
  for (int i = 0; i < count; ++i) {
    float s = steps[i];
    Vec2 p = c + RayToEdge(start + dir * s, hw, hh);
    int v = mesh.AddVertex(p, uvOf(p), col);
    if (prev >= 0) mesh.AddTriangle(centre, prev, v);
    prev = v;
  }
}

}  // namespace zn
