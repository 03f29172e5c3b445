// Level 278: a finger can be dragged into the machine's gap, which snaps shut on it; the button is
// the way to win.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class DragMove;

class Level278 : public LevelBasePage {
  ZN_COMPONENT(Level278, LevelBasePage)
 public:
  zn::Ref<DragMove> fingerDragMove;
  std::vector<zn::Ref<zn::Transform>> list;
  std::shared_ptr<zn::Sprite> image1, image2;
  zn::Ref<zn::Button> btn;
  std::vector<zn::Vec3> _listPos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void GapTest();

  static constexpr float kClose = 30;
};
