// Level 208: with the cloud off the sun two of the ice creams melt; the one that stays is fake.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class DragMove;

class Level208 : public LevelBasePage {
  ZN_COMPONENT(Level208, LevelBasePage)
 public:
  zn::Ref<DragMove> yun;
  zn::Ref<zn::Transform> sun;
  std::vector<zn::Ref<zn::Button>> list;
  std::shared_ptr<zn::Sprite> sprite1;
  std::shared_ptr<zn::Sprite> sprite2;
  bool _moveYun = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Show(bool sunny);
};
