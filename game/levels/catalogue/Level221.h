// Level 221: the insect is too small to see until the magnifier, pulled out from under the clock, grows
// and its lens passes over it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
}  // namespace zn
class LimitDragMoveEventTrigger;

class Level221 : public LevelBasePage {
  ZN_COMPONENT(Level221, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> btns;
  zn::Ref<zn::RectTransform> bugRect;
  zn::Ref<LimitDragMoveEventTrigger> dragMove;
  zn::Ref<zn::Image> bugFoundImg;
  zn::Ref<zn::RectTransform> glassesRect;
  zn::Ref<zn::RectTransform> clockRect;
  bool _isBigger = false;
  zn::Vec3 _glassOffset;

  static constexpr float kSmallScale = 0.63f;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  void Dragged();
};
