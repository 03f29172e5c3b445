// Level 296: rabbits come out of the holes, and the fourth tap brings a snake. Turned upside down
// the phone shakes the Easter egg out of a free hole; turned back, the level is won. On a keyboard
// the up arrow held stands for upside down and the down arrow for upright again.
#pragma once

#include <vector>

#include "game/play/LevelBasePage.h"

class Level296Hole;

class Level296 : public LevelBasePage {
  ZN_COMPONENT(Level296, LevelBasePage)
 public:
  std::vector<zn::Ref<Level296Hole>> holes;
  int _clickCount = 0;
  bool _isReadyCompletion = false;
  bool _isDead = false;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  void Refresh() override;
  void OnHole(Level296Hole* hole);

  static constexpr int kRabbits = 3;
};
