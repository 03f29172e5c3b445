// Level 228: shaking the phone tips the bucket over the fire.
#pragma once

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
}
class Shake;

class Level228 : public LevelBasePage {
  ZN_COMPONENT(Level228, LevelBasePage)
 public:
  zn::Ref<zn::Image> fire;
  zn::Ref<zn::Image> bucket;
  zn::Ref<zn::Image> bucketFall;
  zn::Ref<Shake> _shake;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
};
