// Base of every behaviour attached to a scene object.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace zn {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }
  // Serialised fields, declared once per class (base first).
  virtual void Fields(FieldVisitor&) {}

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's rectangle transform, or null for a plain transform.
  RectTransform* rectTransform() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Resumable routines owned by this component. They die when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(RoutineHandle h);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  // Runs action after delay seconds of game time (a routine of this component).
  RoutineHandle After(std::function<void()> action, float delay);

  // Life-cycle entries.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics notifications (both objects of a pair get them).
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D*) {}
  virtual void OnTriggerStay2D(Collider2D*) {}
  virtual void OnTriggerExit2D(Collider2D*) {}

  // Which per-frame entries a class overrides, so the loop can skip the rest.
  enum UpdateFlags : uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
  virtual uint8_t UpdateMask() const { return kUpdate | kLateUpdate | kFixedUpdate; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;     // OnEnable delivered and not yet disabled
  bool started_ = false;
  bool startQueued_ = false;
  int updateSlot_ = -1;   // index in the world's update list
};

}  // namespace zn

#include "engine/core/GameObject.h"

namespace zn {
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace zn
