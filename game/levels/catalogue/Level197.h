// Level 197: sweep a finger across all the chicks and they gather under it; a tap scares them.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class EventCallBack;

class Level197 : public LevelBasePage {
  ZN_COMPONENT(Level197, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> list;
  zn::Ref<EventCallBack> drag;
  std::vector<bool> follow;
  std::vector<zn::Vec3> posList;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void DragAt(zn::Vec3 world);
};
