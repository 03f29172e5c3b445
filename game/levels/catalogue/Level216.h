// Level 216: walking the sheep along the tilting rope only ends in a fall; handing it the umbrella to
// balance with wins.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn
class DragMove;

class Level216 : public LevelBasePage {
  ZN_COMPONENT(Level216, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> image1;
  std::shared_ptr<zn::Sprite> image2;
  std::shared_ptr<zn::Sprite> imageOk;
  zn::Ref<zn::Transform> lineTransform;
  zn::Ref<zn::Image> yangImage;
  zn::Ref<zn::Button> leftButton;
  zn::Ref<zn::Button> rightButton;
  zn::Ref<DragMove> san;
  float _sanx = 0;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  // The rope's tilt for a lean a: a itself, but never closer to level than 2 degrees.
  static float RopeAngle(float a);

 private:
  void Balance();
  void Step(float dx);
};
