// Triangles a graphic produces in its own local layout space; the renderer projects them to the
// screen through the object's full 3-D matrix.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace zn {

struct MeshVertex {
  Vec2 position;  // local layout units, y up
  Vec2 uv;        // 0..1, v down (texture rows)
  Color color;
};

class Mesh {
 public:
  struct Batch {
    Sprite::Pixels* pixels;  // null: untextured (plain colour)
    float rasterScale;       // screen pixels per source pixel, picks the raster of scalable sprites
    int firstIndex, indexCount;
  };

  void Clear() { vertices.clear(); indices.clear(); batches.clear(); }
  // Following triangles sample this texture.
  void SetTexture(Sprite::Pixels* px, float rasterScale);
  int AddVertex(Vec2 pos, Vec2 uv, Color c);
  void AddTriangle(int a, int b, int c);
  // Quad from its bottom-left corner (x0, y0) to its top-right (x1, y1), with uv rectangle.
  void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color c);

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
};

// What a graphic knows about where it is drawn.
struct MeshContext {
  float pixelsPerUnit = 1;  // screen pixels per local layout unit (largest axis)
  float alpha = 1;          // canvas-group alpha above the graphic
};

}  // namespace zn
