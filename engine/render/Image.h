// A picture on a canvas: sprite × colour, stretched, nine-sliced or partly filled.
#pragma once

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace zn {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; Radial360 0 bottom, 1 right,
// 2 top, 3 left.

class Image : public Graphic {
  ZN_COMPONENT(Image, Graphic)
 public:
  void Fields(FieldVisitor& v) override;
  static void Methods(MethodRegistrar<Image>& r);

  // Without a sprite the image is a plain rectangle in its colour.
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }
  // Loads by id ("emoji:🐔", "shape:circle", a PNG path); empty clears.
  void SetSprite(const std::string& id);
  // Sizes the rectangle to the sprite's native size in layout units.
  void SetNativeSize();

  void PopulateMesh(Mesh& mesh, const MeshContext& ctx) override;
};

}  // namespace zn

ZN_ENUM_NAMES(zn::ImageType, "Simple, Sliced, Filled")
ZN_ENUM_NAMES(zn::FillMethod, "Horizontal, Vertical, Radial360")
