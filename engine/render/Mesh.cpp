/*
 * Collects vertices and triangle indices, grouping runs of triangles that share a texture and
 * raster scale into batches.
 */
#include "engine/render/Mesh.h"

namespace zn {

// An unchanged texture extends the last batch, and a batch still without triangles is overwritten,
// so two switches in a row leave no empty batch between.
void Mesh::SetTexture(Sprite::Pixels* px, float rasterScale) {
  int at = int(indices.size());
  if (!batches.empty()) {
    Batch& b = batches.back();
    if (b.pixels == px && b.rasterScale == rasterScale) return;
    if (b.indexCount == 0) { b = {px, rasterScale, at, 0}; return; }
  }
  batches.push_back({px, rasterScale, at, 0});
}

int Mesh::AddVertex(Vec2 pos, Vec2 uv, Color c) {
  vertices.push_back({pos, uv, c});
  return int(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  // The count below needs a batch; without an earlier SetTexture the triangles are plain colour.
  if (batches.empty()) SetTexture(nullptr, 1);
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
  batches.back().indexCount += 3;
}

void Mesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c) {
  // uv0 belongs to p0 (bottom-left), so the bottom row samples v = uv0.y.
  int a = AddVertex({p0.x, p0.y}, {uv0.x, uv0.y}, c);
  int b = AddVertex({p0.x, p1.y}, {uv0.x, uv1.y}, c);
  int d = AddVertex({p1.x, p1.y}, {uv1.x, uv1.y}, c);
  int e = AddVertex({p1.x, p0.y}, {uv1.x, uv0.y}, c);
  AddTriangle(a, b, d);
  AddTriangle(a, d, e);
}

}  // namespace zn
