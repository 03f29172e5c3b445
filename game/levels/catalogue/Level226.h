// Level 226: turning the phone face down and back up flips the pancake; dragging it does nothing.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class LimitDragMoveEventTrigger;

class Level226 : public LevelBasePage {
  ZN_COMPONENT(Level226, LevelBasePage)
 public:
  std::vector<zn::Ref<LimitDragMoveEventTrigger>> dragMoves;
  bool _isFaceDown = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
};
