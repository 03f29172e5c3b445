// Gestures and device sensors: a sustained shake, a two-finger pinch, several fingers dragging a
// picture, and a finger sweep that reports the physics colliders it passes.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/interaction/CallbackSlot.h"

class Shake : public zn::Component {
  ZN_COMPONENT(Shake, zn::Component)
 public:
  zn::Vec3 _old_acceleration;
  zn::Vec3 _new_acceleration;
  zn::Vec3 _currentDistance;
  float needShakeTime = 1.5f;
  float _shakeTime = 0;
  double _lastShakeTime = 0;
  bool _finish = false;
  CallbackSlot<> shakeAction;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;

  float distanceMin() const { return _distanceMin; }
  float distanceMax() const { return _distanceMax; }
  // A change of the reading counts as shaking when some axis lies strictly between the bounds.
  static bool IsShakingChange(zn::Vec3 change, float min = 0.8f, float max = 10);

 private:
  float _distanceMin = 0.8f;
  float _distanceMax = 10;
};

// Polled by a level every frame: whether two moving fingers spread (Large) or close (Small).
class TouchZoom {
 public:
  enum class ZoomType { None = 0, Large = 1, Small = 2 };
  zn::Vec2 _oldPos1;
  zn::Vec2 _oldPos2;

  ZoomType Update();
  // The old finger distance is strictly smaller than the new one.
  static bool IsEnlarge(zn::Vec2 oP1, zn::Vec2 oP2, zn::Vec2 nP1, zn::Vec2 nP2);
};

// The picture follows the first finger while at least needFingerNum fingers touch interface elements.
class AnyFingerMove : public zn::Component {
  ZN_COMPONENT(AnyFingerMove, zn::Component)
 public:
  int needFingerNum = 3;
  zn::Vec3 _originPos;
  bool draging = false;
  CallbackSlot<> onDragEnd;

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<AnyFingerMove>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Start() override;
  void Update() override;
  float distanceToOrign() const { return distanceToOrign_; }
  void ReturnToStart();

 private:
  float distanceToOrign_ = 0;
};

// Casts a ray from the first contact point it ever saw to the finger, every frame the finger is down.
class FingureMoveIsPassingBy : public zn::Component {
  ZN_COMPONENT(FingureMoveIsPassingBy, zn::Component)
 public:
  CallbackSlot<zn::GameObject*> fingureMovePassByCallBack;
  zn::Vec2 touchPosition;
  std::optional<zn::Vec2> lastPosition;

  void Fields(zn::FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return kUpdate; }
  void Update() override;
};
