// Level 189: the cable is cut; swipe across the gap to join it.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}
class ConnectLine;

class Level189 : public LevelBasePage {
  ZN_COMPONENT(Level189, LevelBasePage)
 public:
  zn::Ref<zn::Image> normal;
  zn::Ref<zn::Image> suc;
  zn::Ref<zn::Image> line;
  zn::Ref<ConnectLine> mConnect;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
