// Level 272: things fall down a chute past the hammer; knock every one out as it passes the hit
// area, but never the finger that falls among them.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn

class Level272 : public LevelBasePage {
  ZN_COMPONENT(Level272, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::RectTransform>> downItems;
  zn::Ref<zn::Image> fingerImg;
  std::shared_ptr<zn::Sprite> fingerNormalSprite, fingerHurtSprite;
  zn::Ref<zn::RectTransform> konckArea;
  zn::Ref<zn::Button> hammerBtn;
  zn::Ref<zn::GameObject> hammer2Go;
  float _downItemX = -150;
  float _downItemGap = 300;
  float _downOutX = -500;
  float _downSpeed = 200;
  float _downErrorY = -200;
  std::set<int> _konckItems;
  bool _isDead = false;
  bool _isKnocking = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnHammer();

  static constexpr float kStartY = 800;

 private:
  void StartPositions();
  void Knock();
  bool IsFinger(int i) const;
  void Die(zn::Vec3 at);
};
