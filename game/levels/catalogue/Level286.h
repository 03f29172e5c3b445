// Level 286: pieces rubbed inside the box warm up and change their picture; the button lights the
// fire and wins.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn
class DragMove;

class Level286 : public LevelBasePage {
  ZN_COMPONENT(Level286, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> image1, image2;
  zn::Ref<zn::Button> btn;
  zn::Ref<zn::GameObject> fire;
  zn::Ref<DragMove> huocai;
  std::vector<zn::Ref<DragMove>> drags;
  std::vector<zn::Ref<zn::Image>> dragsImage;
  std::vector<int> countList;
  zn::Vec2 vector1{-140, -280};
  zn::Vec2 vector2{140, -200};

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void RubStep(size_t k);

  static constexpr int kRubs = 100;
};
