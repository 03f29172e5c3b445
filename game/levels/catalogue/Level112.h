// Level 112: turn the phone upside down while holding the box, and the candy falls out.
#pragma once

#include "engine/core/Math.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Button;
}
class CustomEventTrigger;

class Level112 : public LevelBasePage {
  ZN_COMPONENT(Level112, LevelBasePage)
 public:
  zn::Ref<CustomEventTrigger> box;
  zn::Ref<zn::Button> candyBtn;
  bool _isBoxPress = false;
  bool _isCandyMove = false;
  bool _isBoxMove = false;
  zn::Vec3 _boxOriginPos;
  zn::Vec3 _candyOriginPos;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;

 private:
  zn::Image* CandyImage() const;
};
