// Level 298: four things come out of the hole, one a tap; the last, a bomb, only fits once two
// fingers have spread the hole wide.
#pragma once

#include "game/interaction/Gestures.h"
#include "game/play/LevelBasePage.h"

namespace zn {
class Text;
}
class Level296Hole;

class Level298 : public LevelBasePage {
  ZN_COMPONENT(Level298, LevelBasePage)
 public:
  zn::Ref<Level296Hole> hole;
  zn::Ref<zn::Text> numText;
  TouchZoom _touchZoom;
  float _maxScale = 2;
  float _needScale = 1.8f;
  int _needOutCount = 4;
  int _outCount = 0;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnTap();

 private:
  void ShowCount();
  void SetScale(float s);
};
