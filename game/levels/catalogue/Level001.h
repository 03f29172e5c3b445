// Level 1: tap the picture the first button showed at the start, while the buttons shake in turn.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Sprite;
}  // namespace zn

class Level001 : public LevelBasePage {
  ZN_COMPONENT(Level001, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> buttons;
  std::vector<std::shared_ptr<zn::Sprite>> _sprites;
  std::shared_ptr<zn::Sprite> _sprite;
  float shakeTime = 2.5f;
  float currentTime = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kFixedUpdate; }
  void Start() override;
  void FixedUpdate() override;
  void Refresh() override;
  void OnTap(int k);
};
