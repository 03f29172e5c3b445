// Level 164: draw circles on the screen in one press until the picture has turned three times.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Sprite;
}
class CustomEventTrigger;
class DragMove;

class Level164 : public LevelBasePage {
  ZN_COMPONENT(Level164, LevelBasePage)
 public:
  static constexpr float kNeeded = 1080;
  static constexpr float kIgnored = 10;
  static constexpr zn::Vec2 kNone{-1000, -1000};
  zn::Ref<CustomEventTrigger> bg;
  std::vector<zn::Ref<DragMove>> dragMoves;
  zn::Ref<zn::Image> ro;
  std::shared_ptr<zn::Sprite> beforeRoll;
  std::shared_ptr<zn::Sprite> afterRoll;
  zn::Vec2 _lastDelta = kNone;
  zn::Vec2 _lastPos;
  float _angel = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  // One frame's movement while pressed; mouse is the pointer position (for _lastPos).
  void Moved(zn::Vec2 movement, zn::Vec2 mouse);
  // The press ended.
  void Released();
};
