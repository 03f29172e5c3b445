// Level 91: close a circuit with a loose contact: put it in one gap, then press the other.
#pragma once

#include "game/levels/common/CircuitBoard.h"

class Level091 : public CircuitBoard {
  ZN_COMPONENT(Level091, CircuitBoard)
 public:
  zn::Ref<DragMove> circle;
  int _circleIndex = -1;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void Refresh() override;
  void PlaceTest();
  void Close(int k);

 private:
  void ResetImages();
  void LeavePoint();
};
