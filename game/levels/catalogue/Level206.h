// Level 206: the green button is the one the tree stands on.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn

class Level206 : public LevelBasePage {
  ZN_COMPONENT(Level206, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btnlist;
  zn::Ref<zn::Image> tree;
  zn::Vec3 treePos;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
