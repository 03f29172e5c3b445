// A 2-D physics body. Dynamic bodies are moved by the simulation and written back to the transform;
// kinematic and static ones follow their transform (code, tweens, anchored positions) or MovePosition.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace zn {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Bit flags for Rigidbody2D::constraints().
namespace RigidbodyConstraints2D {
constexpr int None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezeRotation = 4, FreezePosition = 3,
              FreezeAll = 7;
}

class Rigidbody2D : public Component {
  ZN_COMPONENT(Rigidbody2D, Component)
 public:
  ~Rigidbody2D() override;
  void Fields(FieldVisitor& v) override;
  uint8_t UpdateMask() const override { return 0; }

  // Authored settings. The setters apply at once; a plain field write applies at the next step.
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  float mass = 1;           // the body's whole mass, whatever its colliders' sizes
  float linearDrag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;
  bool freezePositionX = false;
  bool freezePositionY = false;

  void SetBodyType(RigidbodyType2D t);
  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetIsKinematic(bool k) { SetBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  void SetGravityScale(float g);
  void SetMass(float m);
  int constraints() const;
  void SetConstraints(int flags);
  void SetFreezeRotation(bool f);

  // World units per second; degrees per second.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Body pose in world units / degrees. SetPosition/SetRotation teleport body and transform.
  Vec2 position() const;
  void SetPosition(Vec2 p);
  float rotation() const;
  void SetRotation(float degrees);
  // Moves there during the next step (sweeping, so contacts on the way are seen).
  void MovePosition(Vec2 p);
  void MoveRotation(float degrees);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  bool IsAwake() const;
  void WakeUp();
  void Sleep();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  void ApplySettings();
  b2Body* body_ = nullptr;
  Vec2 velocity_{};         // kept while there is no body
  float angularVelocity_ = 0;
  Vec2 lastPos_{};
  float lastAngle_ = 0;
  bool hasMove_ = false, hasMoveRotation_ = false;
  Vec2 moveTarget_{};
  float moveRotation_ = 0;
  bool massDirty_ = true;
};

}  // namespace zn

ZN_ENUM_NAMES(zn::RigidbodyType2D, "Dynamic, Kinematic, Static")
