// Christmas level 3: a maze. The gingerbread man follows the finger's movement from a press anywhere
// on the screen; touching anything but the socks sends him back to the start with an error.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/levels/christmas/ChristBaseLevel.h"

namespace zn {
class Collider2D;
class Rigidbody2D;
}  // namespace zn
class Christ003Bread;

class Christ003 : public ChristBaseLevel {
  ZN_COMPONENT(Christ003, ChristBaseLevel)
 public:
  zn::Ref<Christ003Bread> genger;
  bool _isDead = false;
  // The obstacles a tip takes away (for good: a restart does not bring them back).
  std::vector<zn::Ref<zn::GameObject>> trap;

  static constexpr float kReturnSeconds = 0.5f;

  void Fields(zn::FieldVisitor& v) override;
  void Awake() override;
  void Refresh() override;
  void OnTipsDialogCloseWithTipsUsed() override;
  void OnManTouched(bool isSuccess);
};

class Christ003Bread : public zn::Component {
  ZN_COMPONENT(Christ003Bread, zn::Component)
 public:
  bool enableDragMove = true;
  std::function<void(bool)> collisionCallBack;
  zn::Ref<zn::Rigidbody2D> rigidbody;
  zn::Ref<zn::Collider2D> collider;
  zn::Ref<zn::RectTransform> rectTransform;
  // Pointer world point minus the man's position, taken when the press is first followed.
  zn::Vec3 offset;
  bool hasOffset = false;
  zn::Vec3 originPos;

  // Farthest he moves in one frame (world units): a flick cannot carry him through a wall between
  // two physics steps; he catches up with the finger over the next frames.
  static constexpr float kMaxStep = 0.24f;
  static constexpr const char* kGoalName = "socks";

  void Fields(zn::FieldVisitor& v) override;
  static void Methods(zn::MethodRegistrar<Christ003Bread>& r);
  uint8_t UpdateMask() const override { return kUpdate; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(const zn::Collision2D& c) override;
  void OnTriggerEnter2D(zn::Collider2D* other) override;

  // Back to the start along a physics-body move tween; the tween is returned.
  zn::Tween Return2OriginPos(float duration);
  // Back to the start at once.
  void Return2OriginPos();

 private:
  void Touched(zn::GameObject* other);
  void Stop();
};
