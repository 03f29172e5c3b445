// A button that toggles between two pictures on every click.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn

class TwoStatusButton : public zn::Component {
  ZN_COMPONENT(TwoStatusButton, zn::Component)
 public:
  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }
  void Awake() override;
  void OnDestroy() override;
  void OnClick();

  bool isActive = true;
  std::shared_ptr<zn::Sprite> inactiveSprite;  // editor-set

 private:
  std::shared_ptr<zn::Sprite> _activeSprite;
  zn::Ref<zn::Button> _button;
  zn::Ref<zn::Image> _image;
};
