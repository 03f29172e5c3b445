// Level 209: the bean is only there for the first two seconds; after the shuffle every cup is empty.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn

class Level209 : public LevelBasePage {
  ZN_COMPONENT(Level209, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Image>> images;
  std::shared_ptr<zn::Sprite> imageOpen;
  std::shared_ptr<zn::Sprite> imageClose;
  zn::Ref<zn::Button> douzi;
  std::vector<zn::Vec3> _pos;
  float _time = 0;
  bool _startAnim = false;
  float _animTime = 0.5f;
  std::vector<int> _animIndex;
  zn::Tween _tweener1;
  zn::Tween _tweener2;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void TapCup(zn::Image* cup);

 private:
  void NextSwap();
  zn::RoutineHandle pending_;
};
