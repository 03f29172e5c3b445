// Level 246: shake the jar until the gold ball lies lowest, then open the gate.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}

// The level's own shake detector: a change of 1 to 10 g on any axis from the previous reading (or
// the space key held) is a shake, and after one the detector rests for a second.
class Shake246 {
 public:
  std::function<void()> shakeAction;
  zn::Vec3 _laseAcceleration{};
  float _distanceMin = 1;
  float _distanceMax = 10;
  float _intervalShake = 1;
  float _lastActionTime = 0;

  // One frame with this reading at game time `now`.
  void Update(zn::Vec3 reading, bool spaceHeld, float now);

 private:
  // The first reading only sets the baseline: a phone at rest must not read as a shake.
  bool _hasReading = false;
};

class Level246 : public LevelBasePage {
  ZN_COMPONENT(Level246, LevelBasePage)
 public:
  zn::Ref<zn::RectTransform> goldBall;
  std::vector<zn::Ref<zn::RectTransform>> balls;
  zn::Ref<zn::Button> switchBtn;
  std::vector<zn::Vec3> _originPos;
  std::vector<zn::Vec3> _tempPos;
  bool _isDown = false;
  Shake246 _shake;
  static constexpr float kGateY = -450;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void Shuffle();
  void OpenGate();
  // The lowest ball (smallest local y; the earlier one on a tie), or -1.
  int LowestBall() const;
};
