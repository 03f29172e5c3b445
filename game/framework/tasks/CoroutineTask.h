// A recyclable script of steps (waits and actions) run as one routine on a component.
//   CoroutineTaskExtension::Delay(this, 0.5f)->Do([this] { Hide(); })->Execute();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/framework/core/Singleton.h"
#include "game/framework/tasks/Task.h"

// One step of a CoroutineTask.
class CoroutineTaskStream : public SimpleRecycleItem<CoroutineTaskStream> {
 public:
  enum class StreamType { Wait = 0, Action = 1 };
  // What a Wait step waits for; a step without a wait waits one frame.
  struct Wait {
    enum class Kind { None, Times, Routines, Instructions, Until };
    Kind kind = Kind::None;
    std::vector<float> delays;
    std::shared_ptr<std::vector<zn::Routine>> routines;  // each runs once
    std::vector<zn::detail::WaitAwaiter> instructions;
    std::function<bool()> until;
  };
  StreamType streamType = StreamType::Wait;
  Wait enumerator;
  TaskAction action;

  void OnRecycle() override {
    enumerator = Wait{};
    action = nullptr;
  }
};

class CoroutineTask : public Task<CoroutineTask> {
 public:
  zn::Ref<zn::Component> behaviour;
  zn::RoutineHandle coroutine;
  std::vector<std::shared_ptr<CoroutineTaskStream>> streams;
  float min = 0;

  // One step waiting each time in turn (positive: seconds of game time; zero or less: one frame).
  std::shared_ptr<CoroutineTask> Delay(std::vector<float> delays);
  std::shared_ptr<CoroutineTask> Delay(float delay) { return Delay(std::vector<float>{delay}); }
  // One step running each nested routine to its end (an empty slot waits one frame).
  std::shared_ptr<CoroutineTask> Delay(std::vector<zn::Routine> enumerators);
  std::shared_ptr<CoroutineTask> Delay(zn::Routine enumerator);
  // One step awaiting each engine wait object in turn.
  std::shared_ptr<CoroutineTask> Delay(std::vector<zn::detail::WaitAwaiter> yieldInstructions);
  std::shared_ptr<CoroutineTask> Delay(zn::detail::WaitAwaiter yieldInstruction);
  // One step waiting until the condition holds (tested once per frame).
  std::shared_ptr<CoroutineTask> DelayUntil(std::function<bool()> waitUntil);
  // One Action step per action, in order.
  template <class... F>
  std::shared_ptr<CoroutineTask> Do(F&&... actions) {
    (AddAction(TaskAction(std::forward<F>(actions))), ...);
    return Self();
  }

  std::shared_ptr<CoroutineTask> SetBehaviour(zn::Component* component) {
    behaviour = component;
    return Self();
  }
  zn::Component* GetBehaviour() const { return behaviour.get(); }
  std::shared_ptr<CoroutineTask> SetMin(float seconds) {
    min = seconds;
    return Self();
  }
  float GetMin() const { return min; }
  zn::RoutineHandle GetCoroutine() const { return coroutine; }

  // Hands the task to the registry (binding it to the executor when unbound) and starts it.
  std::shared_ptr<CoroutineTask> Execute() override;
  // The bound component is gone or its object is not active in the hierarchy.
  bool ShouldRecycle() const;

  void OnRecycle() override;

 protected:
  friend class CoroutineTaskManager;
  void ExecuteInternal() override;

 private:
  void AddAction(TaskAction action);
  void AddWait(CoroutineTaskStream::Wait enumerator);
  static zn::Routine Driver(std::shared_ptr<CoroutineTask> self);
};

// Runs the tasks bound to no component; its object survives scene changes.
class CoroutineTaskExecutor : public MonoSingleton<CoroutineTaskExecutor> {
  ZN_COMPONENT(CoroutineTaskExecutor, MonoSingleton<CoroutineTaskExecutor>)
 public:
  uint8_t UpdateMask() const override { return 0; }
};

// Lists executed tasks and recycles those whose component has gone when a scene is unloaded.
class CoroutineTaskManager : public Singleton<CoroutineTaskManager> {
 public:
  void OnSingletonInit() override;
  void OnSingletonDestroy() override;

  std::shared_ptr<CoroutineTask> Execute(std::shared_ptr<CoroutineTask> task);
  void OnSceneUnloaded(const std::string& scene);
  bool CheckTask(const std::shared_ptr<CoroutineTask>& task) const;
  void CheckAndRecycleTask();
  void CheckAndRecycleTask(const std::shared_ptr<CoroutineTask>& task);
  void RecycleTask(const std::shared_ptr<CoroutineTask>& task);
  size_t TaskCount() const { return _tasks.size(); }

 private:
  std::vector<std::shared_ptr<CoroutineTask>> _tasks;
  bool subscribed_ = false;
};

class TaskHelper {
 public:
  template <class T>
  static std::shared_ptr<T> Create() {
    return PoolHelper::Pop<T>(PoolHelper::DEFAULT_INIT_POOL_SIZE, PoolHelper::DEFAULT_MAX_POOL_SIZE);
  }
  template <class T>
  static std::shared_ptr<T> Create(std::function<std::shared_ptr<T>()> createFunc) {
    return PoolHelper::Pop<T>(std::move(createFunc), PoolHelper::DEFAULT_INIT_POOL_SIZE,
                              PoolHelper::DEFAULT_MAX_POOL_SIZE);
  }
  static void CheckAndRecycle() { CoroutineTaskManager::instance()->CheckAndRecycleTask(); }
  static void CheckAndRecycle(const std::shared_ptr<CoroutineTask>& task) {
    CoroutineTaskManager::instance()->CheckAndRecycleTask(task);
  }
};

// Shortcuts that create a task bound to a component and name it (they do not execute it).
class CoroutineTaskExtension {
 public:
  static std::shared_ptr<CoroutineTask> CreatCoroutineTask(zn::Component* c);
  static std::shared_ptr<CoroutineTask> Delay(zn::Component* c, float seconds);
  static std::shared_ptr<CoroutineTask> Delay(zn::Component* c, zn::Routine enumerator);
  static std::shared_ptr<CoroutineTask> Delay(zn::Component* c, zn::detail::WaitAwaiter yieldInstruction);
  static std::shared_ptr<CoroutineTask> Delay(zn::Component* c, std::function<bool()> waitUntil);
};
