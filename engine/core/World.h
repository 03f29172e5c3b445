// The scene, the life-cycle bookkeeping and one frame of the main loop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Forward.h"

namespace zn {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class World;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// Hooks that the engine's subsystems add to the frame (input, physics, interface events, tweens, render).
enum class FramePhase { Input, FixedStep, AfterFixedStep, EventDispatch, AfterUpdate, AfterLateUpdate, Layout, Render, EndOfFrame };

class World {
 public:
  static World& Get();

  Scene* activeScene() { return scene_.get(); }
  Scene* persistentScene() { return &persistent_; }
  // Replaces the active scene: every object not marked persistent is destroyed.
  void LoadScene(const std::string& name);
  Delegate<const std::string&> sceneUnloaded;

  // Runs one frame of dt game seconds (and realDt wall-clock seconds).
  void Step(float dt, double realDt);
  void AddHook(FramePhase phase, std::function<void()> hook);

  // Application notifications.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void Quit();
  bool quitRequested() const { return quit_; }
  Delegate<bool> applicationPaused;
  Delegate<> applicationQuitting;

  // Destroys everything now (tests and shutdown); subsystems clear their state on `resetting`.
  void Reset();
  Delegate<> resetting;
  void FlushDestroyed();

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  void ForEachRoot(const std::function<void(GameObject*)>& f) const;
  size_t liveComponentCount() const { return updateList_.size(); }

 private:
  friend class GameObject;
  friend class Component;
  World();
  void Activate(Component* c);    // object became active in hierarchy or component enabled
  void Deactivate(Component* c);
  void QueueDestroy(Object* o);
  void DestroyNow(GameObject* g);
  void DestroyComponentNow(Component* c);
  void NotifyDestroy(GameObject* g);
  void Forget(Component* c);
  void ForEachComponent(const std::function<void(Component*)>& f);
  void RunStarts();
  void RunFixedSteps(float dt);

  std::unique_ptr<Scene> scene_;
  Scene persistent_{"Persistent"};
  std::vector<Component*> updateList_;
  std::vector<Ref<Component>> startQueue_;  // weak: a component may go before its first frame
  std::vector<ObjectHandle> destroyQueue_;
  std::vector<std::function<void()>> hooks_[9];
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool quit_ = false;
  bool compactNeeded_ = false;
};

}  // namespace zn

#include "engine/core/GameObject.h"

namespace zn {
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachRoot([&](GameObject* g) {
    if (!found) found = g->GetComponentInChildren<T>(includeInactive);
  });
  return found;
}
}  // namespace zn
