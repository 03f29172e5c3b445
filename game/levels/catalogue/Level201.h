// Level 201: three cards; held upside down, the third one shows what it really is.
#pragma once

#include <memory>
#include <vector>

#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
class Image;
class Sprite;
}  // namespace zn

class Level201 : public LevelBasePage {
  ZN_COMPONENT(Level201, LevelBasePage)
 public:
  std::vector<zn::Ref<zn::Button>> buttons;
  std::vector<zn::Ref<zn::Image>> _images;
  std::shared_ptr<zn::Sprite> normal_sprite;
  std::shared_ptr<zn::Sprite> rev_sprite;
  std::shared_ptr<zn::Sprite> rev2_sprite;
  bool _rev = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void Tap(size_t k);

 private:
  void Draw();
};
