/*
 * Ties a component to its object and the world: lookups fall back to null or an empty string
 * without an object, enabling goes through the world, and routines start with this component as
 * owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace zn {

const TypeInfo& Component::StaticType() {
  static TypeInfo info{"Component", nullptr, {}, {}};
  return info;
}

Component::~Component() { World::Get().Forget(this); }

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
RectTransform* Component::rectTransform() const { return gameObject_ ? gameObject_->rectTransform() : nullptr; }

// Static because a reference is returned; a local string would dangle.
const std::string& Component::name() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}
const std::string& Component::tag() const {
  static const std::string empty;
  return gameObject_ ? gameObject_->tag() : empty;
}

// The flag is stored even without an active object, but the world is not told then, nor once
// destruction is pending.
void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
  if (e) World::Get().Activate(this);
  else World::Get().Deactivate(this);
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  return Routines::Start(this, std::move(routine), std::move(name));
}
void Component::StopRoutine(RoutineHandle h) { Routines::Stop(h); }
void Component::StopRoutine(const std::string& name) { Routines::Stop(this, name); }
void Component::StopAllRoutines() { Routines::StopAll(this); }

namespace {
// By-value parameters live in the coroutine frame, so the action outlasts the wait; a reference
// would dangle after After returns.
Routine AfterRoutine(std::function<void()> action, float delay) {
  co_await WaitSeconds(delay);
  action();
}
}  // namespace

RoutineHandle Component::After(std::function<void()> action, float delay) {
  return StartRoutine(AfterRoutine(std::move(action), delay));
}

}  // namespace zn
