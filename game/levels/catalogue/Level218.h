// Level 218: the dart flies right once shot; it bursts the bobbing balloon only if the balloon is in
// its path when it gets there.
#pragma once

#include <memory>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn
class Balloon_;
class DragMove;

class Level218 : public LevelBasePage {
  ZN_COMPONENT(Level218, LevelBasePage)
 public:
  zn::Ref<zn::Button> shotButton;
  std::shared_ptr<zn::Sprite> qiqiu1;
  std::shared_ptr<zn::Sprite> qiqiu2;
  zn::Ref<Balloon_> qiu;
  zn::Ref<DragMove> biao;
  bool _isShot = false;

  static constexpr float kSpeed = 375;
  static constexpr float kHitDistance = 150;
  static constexpr float kMissX = 375;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
