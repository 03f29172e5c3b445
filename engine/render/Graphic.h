// Base of everything a canvas draws (images, text labels). Also the raycast targets of the event system.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zn {

class Canvas;
class Mesh;
struct MeshContext;

class Graphic : public Component {
  ZN_COMPONENT(Graphic, Component)
 public:
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { Color c = color(); c.a = a; SetColor(c); }
  // Whether pointer hits land on this graphic (alpha does not matter).
  bool raycastTarget = true;
  // The nearest canvas above (or on) this object.
  Canvas* canvas() const;

  // Appends this graphic's triangles in local layout space (the renderer calls it every frame).
  virtual void PopulateMesh(Mesh& mesh, const MeshContext& ctx);

 protected:
  Color color_ = Color::White();
};

}  // namespace zn
