// Level 270: darts run along a belt between the balloon and the sky; hold one dart to stop it and the
// ones queued behind it, and lead the balloon up through the gap that opens ahead of it.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class CustomEventTrigger;
class LimitDragMoveEventTrigger;

class Level270 : public LevelBasePage {
  ZN_COMPONENT(Level270, LevelBasePage)
 public:
  zn::Ref<LimitDragMoveEventTrigger> balloon;
  std::shared_ptr<zn::Sprite> balloonNormal;
  std::shared_ptr<zn::Sprite> balloonBreak;
  std::vector<zn::Ref<CustomEventTrigger>> drats;
  zn::Ref<CustomEventTrigger> pressedDrat;
  zn::Ref<zn::Image> _balloomImg;
  float _breakDis = 30;
  float _winY = 200;
  float _dratSpeed = 375;
  float _dratY = 57;
  bool _isDead = false;
  static constexpr float kSpacing = 230;
  static constexpr float kWrapX = 550;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  // One frame of the belt: every dart not held or queued right behind the held one moves on.
  void StepBelt(float dt);

 private:
  void PlaceDarts();
};
