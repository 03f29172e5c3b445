// Level 196: a rock blocks the road; five taps break it, then the car can drive on.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace zn
class LimitDragMoveEventTrigger;

class Level196 : public LevelBasePage {
  ZN_COMPONENT(Level196, LevelBasePage)
 public:
  zn::Ref<LimitDragMoveEventTrigger> car;
  zn::Ref<zn::Button> stoneBtn;
  zn::Ref<zn::ParticleSystem> mStoneAni;
  zn::Ref<zn::Image> fissureImg;
  std::vector<std::shared_ptr<zn::Sprite>> fissureSprites;
  float barrier = 0;
  float carAimMin = 0;
  int _clickTime = 0;
  int _maxClickTime = 5;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void TapStone();

 private:
  void ShowCrack(int k, bool nativeSize);
};
