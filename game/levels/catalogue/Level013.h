// Level 13: close a circuit by holding the two contacts of a gap at the same time.
#pragma once

#include "game/levels/common/CircuitBoard.h"

class Level013 : public CircuitBoard {
  ZN_COMPONENT(Level013, CircuitBoard)
 public:
  void Start() override;
  void Refresh() override;
  void Press(int k);
  void Release(int k);
};
