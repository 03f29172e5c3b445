/*
 * Runs the frame loop and the life cycle of components. Step advances the clocks, then runs
 * starts, fixed steps, updates, routines and hooks in a fixed order, and frees queued objects
 * before layout and rendering. Components enter through Activate, which places them in the update
 * list and the start queue; the loops then skip those that are not live or not started.
 * Destruction leaves holes in the update list that FlushDestroyed closes later, so indices stay
 * valid while a loop is walking it.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace zn {

World& World::Get() {
  // Never destroyed: components still alive at exit may reach it from their destructors.
  static World* w = new World();
  return *w;
}

World::World() : scene_(std::make_unique<Scene>("Main")) {}

// Hooks of one phase run in the order they were added.
void World::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::Activate(Component* c) {
  // Awake runs once, even for a disabled component. The checks below come after it because Awake
  // itself may change the state they read.
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  GameObject* g = c->gameObject_;
  if (!c->enabled_ || c->live_ || !g || !g->activeInHierarchy() || c->destroyPending()) return;
  c->live_ = true;
  // Deactivate leaves the slot in place, so a component enabled again keeps its position in the
  // update order.
  if (c->updateSlot_ < 0 && c->UpdateMask() != 0) {
    c->updateSlot_ = int(updateList_.size());
    updateList_.push_back(c);
  }
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
  c->OnEnable();
}

void World::Deactivate(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  c->OnDisable();
}

void World::Forget(Component* c) {
  if (c->updateSlot_ >= 0 && c->updateSlot_ < int(updateList_.size()) && updateList_[c->updateSlot_] == c) {
    // Nulled rather than erased, because erasing would shift the entries under a loop that is
    // walking the list.
    updateList_[c->updateSlot_] = nullptr;
    compactNeeded_ = true;
  }
  c->updateSlot_ = -1;
}

void World::QueueDestroy(Object* o) {
  if (o->destroyPending()) return;
  // The flag keeps an object from being queued twice. A handle is stored, not a pointer, so an
  // object freed before the flush is merely not found.
  o->destroyPending_ = true;
  destroyQueue_.push_back(o->handle());
}

void World::NotifyDestroy(GameObject* g) {
  // Both flags are set before any callback, so Activate refuses to bring this object's components
  // back to life while they are being taken down.
  g->destroyPending_ = true;
  g->activeInHierarchy_ = false;
  for (size_t i = 0; i < g->components_.size(); ++i) {
    Component* c = g->components_[i].get();
    Deactivate(c);
    Routines::StopAll(c);
    if (c->awoken_ && c->gameObject_) {
      // Cleared before the call so that OnDestroy cannot run a second time for the same component.
      c->awoken_ = false;
      c->OnDestroy();
    }
  }
  for (size_t i = 0; i < g->children_.size(); ++i) NotifyDestroy(g->children_[i].get());
}

void World::DestroyNow(GameObject* g) {
  Ref<GameObject> ref(g);
  NotifyDestroy(g);
  // The callbacks may already have freed the object.
  if (!ref) return;
  auto* list = g->Siblings();
  if (!list) return;  // detached: its owner frees it
  for (auto it = list->begin(); it != list->end(); ++it)
    if (it->get() == g) {
      // Taken out of the list before it is freed, so destructors see siblings without the dying
      // object.
      auto doomed = std::move(*it);
      list->erase(it);
      doomed.reset();
      return;
    }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* g = c->gameObject_;
  Deactivate(c);
  Routines::StopAll(c);
  if (c->awoken_) {
    c->awoken_ = false;
    c->OnDestroy();
  }
  auto& comps = g->components_;
  for (auto it = comps.begin(); it != comps.end(); ++it)
    if (it->get() == c) {
      auto doomed = std::move(*it);
      comps.erase(it);
      return;
    }
}

void World::FlushDestroyed() {
  // Destroy entries may queue more destruction; keep going until the queue is empty.
  for (int guard = 0; !destroyQueue_.empty() && guard < 16; ++guard) {
    std::vector<ObjectHandle> queue;
    // Swapped out so that callbacks can queue more while this batch is walked; their requests form
    // the next round. After 16 rounds the rest waits for the next flush.
    queue.swap(destroyQueue_);
    for (ObjectHandle h : queue) {
      Object* o = Object::Lookup(h);
      if (!o) continue;
      if (auto* g = dynamic_cast<GameObject*>(o)) DestroyNow(g);
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
  }
  if (compactNeeded_) {
    compactNeeded_ = false;
    // Closing the holes moves later entries, so slots are renumbered: in [A, null, B], B goes from
    // slot 2 to 1.
    std::erase(updateList_, nullptr);
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = int(i);
  }
}

void World::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<Ref<Component>> queue;
  // Components queued by a Start wait for the next RunStarts instead of extending this walk.
  queue.swap(startQueue_);
  for (size_t i = 0; i < queue.size(); ++i) {
    Component* c = queue[i].get();
    if (!c) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (!c->live_) continue;  // re-queued when it is next enabled
    c->started_ = true;
    c->Start();
  }
}

void World::RunFixedSteps(float dt) {
  // Leftover time carries over: 0.05 s at a step of 0.02 runs two steps and keeps 0.01. The small
  // tolerance in the loop stops rounding from delaying a step that is due.
  fixedAccumulator_ += dt;
  // Kept so each step can show the fixed clock in Time and then put the frame's values back.
  float frameTime = Time::time, frameDelta = Time::deltaTime;
  double frameTimeD = Time::timeAsDouble;
  // Guard against a spiral after a long stall: at most 10 steps a frame.
  for (int n = 0; fixedAccumulator_ + 1e-9 >= Time::fixedDeltaTime && n < 10; ++n) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    Time::fixedTimeAsDouble += Time::fixedDeltaTime;
    Time::fixedTime = float(Time::fixedTimeAsDouble);
    Time::inFixedStep = true;
    Time::time = Time::fixedTime;
    Time::timeAsDouble = Time::fixedTimeAsDouble;
    Time::deltaTime = Time::fixedDeltaTime;
    // Taken once, so components added during the walk are left for a later one.
    size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = updateList_[i];
      if (c && c->live_ && c->started_ && (c->UpdateMask() & Component::kFixedUpdate)) c->FixedUpdate();
    }
    for (auto& h : hooks_[int(FramePhase::FixedStep)]) h();
    Routines::Resume(Routines::Pass::FixedStep);
    for (auto& h : hooks_[int(FramePhase::AfterFixedStep)]) h();
    Time::inFixedStep = false;
    Time::time = frameTime;
    Time::timeAsDouble = frameTimeD;
    Time::deltaTime = frameDelta;
  }
  // Backlog beyond the step limit is dropped: after 0.5 s, ten steps use 0.2 and the remaining 0.3
  // is discarded.
  if (fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0;
}

void World::Step(float dt, double realDt) {
  Time::realtimeSinceStartup += realDt;
  // While paused the step is zero, so game clocks and fixed steps stand still, but hooks, updates
  // and frameCount carry on.
  float step = paused_ ? 0.0f : dt;
  Time::unscaledDeltaTime = step;
  Time::unscaledTimeAsDouble += step;
  Time::unscaledTime = float(Time::unscaledTimeAsDouble);
  // Fixed steps are fed this scaled value, so a timeScale of 0.5 halves how often they run.
  Time::deltaTime = step * Time::timeScale;
  Time::timeAsDouble += Time::deltaTime;
  Time::time = float(Time::timeAsDouble);
  Time::frameCount++;

  auto run = [this](FramePhase p) {
    auto& list = hooks_[int(p)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
  };
  run(FramePhase::Input);
  RunStarts();
  RunFixedSteps(Time::deltaTime);
  // Components created during the fixed steps get their Start before this frame's Update.
  RunStarts();
  run(FramePhase::EventDispatch);
  size_t count = updateList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->live_ && c->started_ && (c->UpdateMask() & Component::kUpdate)) c->Update();
  }
  Routines::Resume(Routines::Pass::Frame);
  run(FramePhase::AfterUpdate);
  count = updateList_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList_[i];
    if (c && c->live_ && c->started_ && (c->UpdateMask() & Component::kLateUpdate)) c->LateUpdate();
  }
  run(FramePhase::AfterLateUpdate);
  // Flushed before layout and rendering, so objects destroyed during the updates do not take part
  // in them.
  FlushDestroyed();
  run(FramePhase::Layout);
  run(FramePhase::Render);
  Routines::Resume(Routines::Pass::EndOfFrame);
  run(FramePhase::EndOfFrame);
}

void World::ForEachRoot(const std::function<void(GameObject*)>& f) const {
  for (auto& r : scene_->roots_) f(r.get());
  for (auto& r : persistent_.roots_) f(r.get());
}

void World::ForEachComponent(const std::function<void(Component*)>& f) {
  // Gathered first because f may destroy components or change the hierarchy; references that have
  // died are skipped. Inactive branches are left out, but disabled components on active objects
  // are included.
  std::vector<Ref<Component>> all;
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    if (!g->activeInHierarchy()) return;
    for (auto& c : g->components_) all.emplace_back(c.get());
    for (auto& ch : g->children_) walk(ch.get());
  };
  ForEachRoot(walk);
  for (auto& r : all)
    if (Component* c = r.get()) f(c);
}

void World::SetPaused(bool paused) {
  if (paused_ == paused) return;
  // Set before the callbacks, so a nested call with the same value returns at once.
  paused_ = paused;
  ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
  applicationPaused.Invoke(paused);
}

void World::Quit() {
  if (quit_) return;
  quit_ = true;
  ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
  applicationQuitting.Invoke();
}

void World::LoadScene(const std::string& name) {
  // Copied because the scene that holds the name is replaced before listeners are told.
  std::string old = scene_->name();
  while (!scene_->roots_.empty()) DestroyNow(scene_->roots_.back().get());
  // Persistent roots are left alone. By the time sceneUnloaded fires, the new empty scene is
  // already in place.
  scene_ = std::make_unique<Scene>(name);
  sceneUnloaded.Invoke(old);
}

void World::Reset() {
  while (!scene_->roots_.empty()) DestroyNow(scene_->roots_.back().get());
  while (!persistent_.roots_.empty()) DestroyNow(persistent_.roots_.back().get());
  // The roots were destroyed directly above, so pending requests are dropped and the flush has
  // only the list compaction left to do.
  destroyQueue_.clear();
  FlushDestroyed();
  startQueue_.clear();
  updateList_.clear();
  Routines::Clear();
  scene_ = std::make_unique<Scene>("Main");
  fixedAccumulator_ = 0;
  paused_ = false;
  quit_ = false;
  Time::time = Time::deltaTime = Time::unscaledTime = Time::unscaledDeltaTime = Time::fixedTime = 0;
  Time::timeAsDouble = Time::unscaledTimeAsDouble = Time::fixedTimeAsDouble = 0;
  Time::realtimeSinceStartup = 0;
  Time::frameCount = 0;
  Time::timeScale = 1;
  // Comes last, so listeners see an empty world with its clocks at zero.
  resetting.Invoke();
}

}  // namespace zn
