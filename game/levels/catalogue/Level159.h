// Level 159: drag the object to the edge of the screen and press the third switch, in either order.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class DragMove;

class Level159 : public LevelBasePage {
  ZN_COMPONENT(Level159, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btnList;
  std::vector<zn::Ref<zn::Image>> btnImageList;
  std::vector<zn::Ref<zn::Image>> bulbList;
  std::shared_ptr<zn::Sprite> blubOff;
  std::shared_ptr<zn::Sprite> blubOn;
  std::shared_ptr<zn::Sprite> btnOn;
  std::shared_ptr<zn::Sprite> btnOff;
  zn::Ref<DragMove> dragMove;
  bool _moveOut = false;
  int _lastPressIndex = -1;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void Press(int k);
  // A local position further out than 50 units inside the level's half width or half height.
  static bool AtTheEdge(zn::Vec3 local, zn::Vec2 levelSize);

 private:
  void Check();
};
