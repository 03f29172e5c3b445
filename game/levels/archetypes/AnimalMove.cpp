/*
 * Runs a small state machine per frame: a timed rise hands over to a fall, and the fall ends on a
 * blocking rectangle or raises errorAction after two seconds. Falls and outside side steps both go
 * through Moveto, which tries the step against Blocks, shifts the picture and then tests the goal.
 * Reaching the goal sets _isFinish, which stops Update until JumpUp or Refresh clears it.
 */
#include "game/levels/archetypes/AnimalMove.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

using namespace zn;

ZN_REGISTER(AnimalMove)

bool AnimalMove::IsRectTransformOverlap(Vec2 pos1, Vec2 size1, Vec2 pos2, Vec2 size2) {
  // On each axis the centres must be closer than half the summed sizes: widths 100 and 60 overlap
  // at a distance of 79 but not at 80.
  return std::fabs(pos1.x - pos2.x) < (size1.x + size2.x) / 2 && std::fabs(pos1.y - pos2.y) < (size1.y + size2.y) / 2;
}

bool RectsOverlap(const RectTransform* a, const RectTransform* b) {
  if (!a || !b) return false;
  // Local positions are compared as they stand, so both rectangles need the same parent frame and
  // centred pivots for the answer to mean a visible overlap.
  return AnimalMove::IsRectTransformOverlap(a->localPosition().xy(), a->rect().size(), b->localPosition().xy(),
                                            b->rect().size());
}

void AnimalMove::Fields(FieldVisitor& v) {
  v("Blocks", Blocks);
  v("correctRect", correctRect);
  v("_isJumpUp", _isJumpUp);
  v("_isJumpDown", _isJumpDown);
  v("errorAction", errorAction);
  v("correctAction", correctAction);
  v("jumpDownOffset", jumpDownOffset);
  v("jumpUpOffset", jumpUpOffset);
  v("_jumpTime", _jumpTime);
  v("_isFinish", _isFinish);
  v("orgPosition", orgPosition_);
}

void AnimalMove::Methods(MethodRegistrar<AnimalMove>& r) {
  r.Add("JumpUp", &AnimalMove::JumpUp);
  r.Add("CheckDown", &AnimalMove::CheckDown);
  // Callers by name reach the Vec3 form, which drops z before calling Moveto.
  r.Add("Moveto", &AnimalMove::MovetoVec3);
  r.Add("Refresh", &AnimalMove::Refresh);
}

void AnimalMove::Awake() { rect_ = Component::rectTransform(); }

void AnimalMove::Start() { orgPosition_ = transform()->position(); }

void AnimalMove::Update() {
  if (_isFinish || !rect_) return;
  float dt = Time::deltaTime;
  if (_isJumpUp) {
    _jumpTime += dt;
    // With the default jumpUpOffset the half second of rising adds up to about 50 units right and
    // 100 up.
    if (_jumpTime > 0.5f) {
      _isJumpUp = false;
      _isJumpDown = true;
      _jumpTime = 0;
    }
    // Rising ignores blocks.
    rect_->SetAnchoredPosition(rect_->anchoredPosition() + jumpUpOffset * dt);
  } else if (_isJumpDown) {
    Vec2 step = jumpDownOffset * dt;
    // The whole step is tried before moving, so a landing picture stops short of the block instead
    // of entering it.
    if (IsTriggerBlock(step)) {
      _isJumpDown = false;
      _jumpTime = 0;
      return;
    }
    _jumpTime += dt;
    // The small tolerance lets summed frame times that end just under 2, such as 1.99995, count as
    // the full two seconds.
    if (_jumpTime + 1e-4f >= 2) {
      _isJumpDown = false;
      _jumpTime = 0;
      errorAction();
    }
    Moveto(step);
  }
}

void AnimalMove::JumpUp() {
  // A jump is ignored while another rise or fall runs, so there is no jumping in mid-air.
  if (!isActiveAndEnabled() || _isJumpUp || _isJumpDown) return;
  _isFinish = false;
  _isJumpUp = true;
  _jumpTime = 0;
}

void AnimalMove::CheckDown() { _isJumpDown = true; }

void AnimalMove::Moveto(Vec2 offset) {
  if (!isActiveAndEnabled() || !rect_) return;
  // A blocked step is halved until it fits or is 10 units or shorter.
  while (IsTriggerBlock(offset)) {
    // A blocked step of 40 is tried again at 20, 10 and no further; at that length the picture
    // stays put and only the goal is tested. This bound also ends the loop for a zero offset.
    if (offset.Length() <= 10) {
      GoalTest();
      return;
    }
    offset = offset / 2;
  }
  transform()->SetLocalPosition(transform()->localPosition() + Vec3{offset, 0});
  // After a side step the picture must fall again, since the ground may no longer be under it.
  _isJumpDown = true;
  GoalTest();
}

bool AnimalMove::IsTriggerBlock(Vec2 offset) const {
  if (!rect_) return false;
  Vec2 pos = rect_->anchoredPosition() + offset;
  Vec2 size = rect_->rect().size();
  for (auto& b : Blocks)
    if (b && IsRectTransformOverlap(pos, size, b->anchoredPosition(), b->rect().size())) return true;
  return false;
}

void AnimalMove::GoalTest() {
  if (correctRect && RectsOverlap(rect_.get(), correctRect.get())) {
    // Set before the callback, so that a Refresh made from inside correctAction is not undone
    // afterwards.
    _isFinish = true;
    correctAction();
  }
}

void AnimalMove::Refresh() {
  SetEnabled(true);
  _isFinish = false;
  transform()->SetPosition(orgPosition_);
  // A tween left running on the object could pull it away from the restored position.
  Tweens::Kill(gameObject());
}
