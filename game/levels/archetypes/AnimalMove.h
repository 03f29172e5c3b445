// Moves an interface picture with jumps, falls and side steps against blocking rectangles; reports
// reaching the goal rectangle or falling for 2 seconds.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/interaction/CallbackSlot.h"

class AnimalMove : public zn::Component {
  ZN_COMPONENT(AnimalMove, zn::Component)
 public:
  std::vector<zn::Ref<zn::RectTransform>> Blocks;
  zn::Ref<zn::RectTransform> correctRect;
  bool _isJumpUp = false;
  bool _isJumpDown = false;
  CallbackSlot<> errorAction;
  CallbackSlot<> correctAction;
  zn::Vec2 jumpDownOffset{100, -200};
  zn::Vec2 jumpUpOffset{100, 200};
  float _jumpTime = 1;
  bool _isFinish = false;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<AnimalMove>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Awake() override;
  void Start() override;
  void Update() override;

  zn::RectTransform* rectTransform() const { return rect_.get(); }
  zn::Vec3 orgPosition() const { return orgPosition_; }

  void JumpUp();
  void CheckDown();
  void Moveto(zn::Vec2 offset);
  void Refresh();
  bool IsTriggerBlock(zn::Vec2 offset) const;
  // Boxes centred on the positions with the sizes share interior area (touching edges do not count).
  static bool IsRectTransformOverlap(zn::Vec2 pos1, zn::Vec2 size1, zn::Vec2 pos2, zn::Vec2 size2);

 private:
  void MovetoVec3(zn::Vec3 offset) { Moveto(offset.xy()); }
  void GoalTest();
  zn::Ref<zn::RectTransform> rect_;
  zn::Vec3 orgPosition_;
};

// The overlap test of two rectangles by their local positions and sizes.
bool RectsOverlap(const zn::RectTransform* a, const zn::RectTransform* b);
