// The gold ball of level 258: dragged, it stops short of any block instead of passing through; tapped,
// it runs away along one of eight shuffled directions whose ray is clear, unless it is boxed in.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "game/interaction/DragMoveEventTrigger.h"

class Level258DragMove : public DragMoveEventTrigger {
  ZN_COMPONENT(Level258DragMove, DragMoveEventTrigger)
 public:
  std::vector<zn::Ref<zn::RectTransform>> blocks;
  float minDis = 0;
  bool isBlocked = false;
  std::vector<zn::Vec2> randomMoveDir;
  int randomMoveDirCount = 8;
  float maxMoveDis = 300;
  static constexpr float kRayLength = 200;
  static constexpr float kBoxedIn = 1.3f;
  static constexpr float kTooClose = 1.5f;

  void Fields(zn::FieldVisitor& v) override;
  void Start() override;
  void OnBeginDrag(zn::PointerEventData& e) override;
  void OnDrag(zn::PointerEventData& e) override;
  // One escape step; true when the ball moved (or started to).
  bool Escape();
};
