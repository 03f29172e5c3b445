// Level 290: the baby sleeps through the night; seven seconds of doing nothing bring the morning.
// A toy dropped beside the baby wakes it.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Image;
class Sprite;
}  // namespace zn
class DragMove;

class Level290 : public LevelBasePage {
  ZN_COMPONENT(Level290, LevelBasePage)
 public:
  std::vector<std::shared_ptr<zn::Sprite>> starSprites;
  zn::Ref<zn::Image> ren;
  std::shared_ptr<zn::Sprite> renImage1, renImage2;
  zn::Ref<zn::GameObject> zadan, zadanOpen;
  std::vector<zn::Ref<DragMove>> drags;
  std::vector<zn::Ref<zn::Image>> starImages, lineImages;
  bool finished = false;
  float _time = -0.01f;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void ShowLine(int line);
  void SecondStep(int s);
  void DisturbTest(size_t k);

  static constexpr float kReach = 200;
};
