// Level 243: the stranger is only a wolf by night; turn the clock to night, then catch him.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class EventCallBack;

class Level243 : public LevelBasePage {
  ZN_COMPONENT(Level243, LevelBasePage)
 public:
  std::shared_ptr<zn::Sprite> sunSprite;
  std::shared_ptr<zn::Sprite> moonSprite;
  std::shared_ptr<zn::Sprite> renSprite;
  std::shared_ptr<zn::Sprite> langSprite;
  zn::Ref<zn::Image> renImage;
  zn::Ref<zn::Image> sunImage;
  zn::Ref<zn::Transform> clockTransform;
  zn::Ref<EventCallBack> clockEventObject;
  zn::Ref<zn::Button> button;
  zn::Ref<zn::Button> imageButton;
  float _speed = 5;
  bool _isSun = true;
  bool _isAnim = false;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void SetSun(bool sun);
  void TurnDial();
};
