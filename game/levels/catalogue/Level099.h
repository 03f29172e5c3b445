// Level 99: a plain right answer, with a picture in its hint.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn

class Level099 : public LevelBasePage {
  ZN_COMPONENT(Level099, LevelBasePage)
 public:
  zn::Ref<zn::Button> correct;
  zn::Ref<zn::GameObject> tipImage;
  std::shared_ptr<zn::Sprite> tipSprite;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
};
