// Level 225: one floor piece gives way under the cat; only a jump over it reaches the fish.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class AnimalMove;

class Level225 : public LevelBasePage {
  ZN_COMPONENT(Level225, LevelBasePage)
 public:
  zn::Ref<AnimalMove> cat;
  zn::Ref<zn::RectTransform> fish;
  zn::Ref<zn::RectTransform> perplexBlock;
  zn::Ref<zn::RectTransform> perplexBlockTrigger;
  zn::Ref<zn::Button> leftBtn;
  zn::Ref<zn::Button> rightBtn;
  zn::Ref<zn::Button> jumpBtn;
  float _moveSpeed = 50;
  zn::Vec2 _jumpSpeed{255, 400};
  zn::Vec3 _perplexOriginPos;
  bool _isBlockDown = false;

  static constexpr float kMaxX = 360;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
