// Level 124: the only way to win is to leave the screen alone for ten seconds.
#pragma once

#include "engine/render/Text.h"
#include "game/play/LevelBasePage.h"

class Level124 : public LevelBasePage {
  ZN_COMPONENT(Level124, LevelBasePage)
 public:
  zn::Ref<zn::Text> numText;
  float _waitTime = 10;
  float _lastUpTime = 0;
  bool _isPress = false;
  float _sec = -100;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  static bool PointerDown();

 private:
  void HideLabel();
};
