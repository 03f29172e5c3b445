// Level 199: the phone on the screen is low; charging the real one fills its battery.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class DragMove;

class Level199 : public LevelBasePage {
  ZN_COMPONENT(Level199, LevelBasePage)
 public:
  zn::Ref<zn::Image> dian;
  std::shared_ptr<zn::Sprite> off;
  std::shared_ptr<zn::Sprite> on;
  zn::Ref<DragMove> dragMove;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;

 private:
  bool PlugOnPhone() const;
  void Charge();
  bool charged_ = false;
};
