// Level 80: the key hides under the lock's picture; move the lock away, then bring the key to it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}

class Level080 : public LevelBasePage {
  ZN_COMPONENT(Level080, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::vector<zn::Vec3> positons;
  std::shared_ptr<zn::Sprite> sprite;
  bool theKeyIsShow = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;

 private:
  void Test();
  std::shared_ptr<zn::Sprite> lockSprite_;
};
