/*
 * Builds a task from pooled wait and action steps, then plays them in order as one routine on a
 * component. The chained calls only append steps; Execute hands the task to CoroutineTaskManager,
 * which binds it to the executor when it has no component, lists it and starts it. Driver walks
 * the steps, holds the task until min seconds have passed and calls Finish, which may return it to
 * the pool. When a scene is unloaded, the manager recycles listed tasks whose component is gone or
 * whose object is inactive.
 */
#include "game/framework/tasks/CoroutineTask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

ZN_REGISTER(CoroutineTaskExecutor)

const char* ToString(TaskStatus status) {
  switch (status) {
    case TaskStatus::Unexecuted: return "Unexecuted";
    case TaskStatus::Executing: return "Executing";
    case TaskStatus::Canceled: return "Canceled";
    case TaskStatus::Done: return "Done";
  }
  // Reached only by a value outside the enum.
  return "?";
}

// Runs the whole life of the task inside Execute. An action that cancels changes the status, so
// Finish then does nothing.
void SimpleTask::ExecuteInternal() {
  if (status != TaskStatus::Unexecuted) return;
  Start();
  DoActions();
  Finish();
}

// ---- CoroutineTask ----------------------------------------------------------------------------

namespace {

std::shared_ptr<CoroutineTaskStream> PopStream() {
  return PoolHelper::Pop<CoroutineTaskStream>(PoolHelper::DEFAULT_INIT_POOL_SIZE, PoolHelper::DEFAULT_MAX_POOL_SIZE);
}

}  // namespace

// The type must be set on each popped step: recycling a step clears its wait and action but leaves
// streamType from the last use.
void CoroutineTask::AddAction(TaskAction action) {
  auto s = PopStream();
  s->streamType = CoroutineTaskStream::StreamType::Action;
  s->action = std::move(action);
  streams.push_back(std::move(s));
}

void CoroutineTask::AddWait(CoroutineTaskStream::Wait enumerator) {
  auto s = PopStream();
  s->streamType = CoroutineTaskStream::StreamType::Wait;
  s->enumerator = std::move(enumerator);
  streams.push_back(std::move(s));
}

std::shared_ptr<CoroutineTask> CoroutineTask::Delay(std::vector<float> delays) {
  CoroutineTaskStream::Wait w;
  w.kind = CoroutineTaskStream::Wait::Kind::Times;
  w.delays = std::move(delays);
  AddWait(std::move(w));
  return Self();
}

std::shared_ptr<CoroutineTask> CoroutineTask::Delay(std::vector<zn::Routine> enumerators) {
  CoroutineTaskStream::Wait w;
  w.kind = CoroutineTaskStream::Wait::Kind::Routines;
  // Driver works on a copy of the Wait, so the routines sit behind a shared pointer: the copy then
  // refers to the same list and no routine has to be copied.
  w.routines = std::make_shared<std::vector<zn::Routine>>(std::move(enumerators));
  AddWait(std::move(w));
  return Self();
}

std::shared_ptr<CoroutineTask> CoroutineTask::Delay(zn::Routine enumerator) {
  // Filled with push_back because an initializer list would copy the routine instead of moving it.
  std::vector<zn::Routine> v;
  v.push_back(std::move(enumerator));
  return Delay(std::move(v));
}

std::shared_ptr<CoroutineTask> CoroutineTask::Delay(std::vector<zn::detail::WaitAwaiter> yieldInstructions) {
  CoroutineTaskStream::Wait w;
  w.kind = CoroutineTaskStream::Wait::Kind::Instructions;
  w.instructions = std::move(yieldInstructions);
  AddWait(std::move(w));
  return Self();
}

std::shared_ptr<CoroutineTask> CoroutineTask::Delay(zn::detail::WaitAwaiter yieldInstruction) {
  return Delay(std::vector<zn::detail::WaitAwaiter>{std::move(yieldInstruction)});
}

std::shared_ptr<CoroutineTask> CoroutineTask::DelayUntil(std::function<bool()> waitUntil) {
  CoroutineTaskStream::Wait w;
  w.kind = CoroutineTaskStream::Wait::Kind::Until;
  w.until = std::move(waitUntil);
  AddWait(std::move(w));
  return Self();
}

std::shared_ptr<CoroutineTask> CoroutineTask::Execute() {
  return CoroutineTaskManager::instance()->Execute(Self());
}

// Starts the routine only when the bound component is active and enabled. The handle is kept so
// that OnRecycle can stop the routine before its end.
void CoroutineTask::ExecuteInternal() {
  if (status != TaskStatus::Unexecuted) return;
  Start();
  zn::Component* c = behaviour.get();
  if (c && c->isActiveAndEnabled()) coroutine = c->StartRoutine(Driver(Self()));
}

bool CoroutineTask::ShouldRecycle() const {
  zn::Component* c = behaviour.get();
  return !c || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

// Holds a shared pointer to the task, so the task outlives each wait even if its other owners let
// go of it.
zn::Routine CoroutineTask::Driver(std::shared_ptr<CoroutineTask> self) {
  const double start = zn::Time::realtimeSinceStartup;
  // A task without steps still takes at least one frame, or min seconds when min is positive,
  // before onFinish runs.
  if (self->streams.empty()) {
    if (self->min > 0) co_await zn::WaitSeconds(self->min);
    else co_await zn::NextFrame();
    self->Finish();
    co_return;
  }
  // The size is read again on each turn: when an action recycles the task, streams becomes empty
  // and the loop ends there.
  for (size_t i = 0; i < self->streams.size(); ++i) {
    auto step = self->streams[i];  // the list may be emptied by a recycle inside an action
    if (step->streamType == CoroutineTaskStream::StreamType::Wait) {
      // Waits are awaited here directly: a nested routine would resume this one a frame late.
      CoroutineTaskStream::Wait w = step->enumerator;
      using Kind = CoroutineTaskStream::Wait::Kind;
      // The switch reads a local copy of the wait, because recycling the step resets its own
      // enumerator while this routine may be suspended in one of the loops below. In each case an
      // empty wait costs one frame, so a Wait step does not fall through at once.
      switch (w.kind) {
        case Kind::Times:
          if (w.delays.empty()) co_await zn::NextFrame();
          for (float d : w.delays) {
            if (d > 0) co_await zn::WaitSeconds(d);
            else co_await zn::NextFrame();
          }
          break;
        case Kind::Routines:
          if (!w.routines || w.routines->empty()) co_await zn::NextFrame();
          else
            for (auto& r : *w.routines) {
              // Moving the routine out uses it up, so the stored list can be played only once.
              if (r) co_await std::move(r);
              else co_await zn::NextFrame();
            }
          break;
        case Kind::Instructions:
          if (w.instructions.empty()) co_await zn::NextFrame();
          for (auto& i : w.instructions) co_await zn::detail::WaitAwaiter(i);
          break;
        case Kind::Until:
          if (w.until) co_await zn::WaitUntil(w.until);
          else co_await zn::NextFrame();
          break;
        case Kind::None: co_await zn::NextFrame(); break;
      }
    } else if (step->action) {
      // Called through a copy: the action may recycle the task and with it this step, which sets
      // step->action to null while the function is still running.
      TaskAction action = step->action;
      action();
    }
  }
  // Pads a short script up to min. With min = 2 and steps that took 0.5 s, this loops one frame at
  // a time for about 1.5 s more; a script that took 3 s goes straight on. A cancelled task leaves
  // the loop at once, and Finish ignores it.
  while (self->status == TaskStatus::Executing && zn::Time::realtimeSinceStartup - start < double(self->min))
    co_await zn::NextFrame();
  self->Finish();
}

// Stops the routine while behaviour still points at its component, then drops both. The steps are
// moved out first, so streams is already empty when they go back to their own pool.
void CoroutineTask::OnRecycle() {
  Task<CoroutineTask>::OnRecycle();
  if (zn::Component* c = behaviour.get(); c && coroutine) c->StopRoutine(coroutine);
  behaviour.reset();
  coroutine = {};
  auto old = std::move(streams);
  streams.clear();
  for (auto& s : old)
    if (s) s->ReturnToPool();
}

// ---- registry -----------------------------------------------------------------------------------

void CoroutineTaskManager::OnSingletonInit() {
  if (!subscribed_) {
    zn::World::Get().sceneUnloaded.Add(zn::Callback<const std::string&>::Bind(this, &CoroutineTaskManager::OnSceneUnloaded));
    subscribed_ = true;
  }
}

void CoroutineTaskManager::OnSingletonDestroy() {
  // The list is moved out so that nothing called while a task is returned can change the vector
  // being walked.
  auto tasks = std::move(_tasks);
  _tasks.clear();
  for (auto& t : tasks)
    if (t) t->ReturnToPool();
  zn::World::Get().sceneUnloaded.Remove(zn::Callback<const std::string&>::Bind(this, &CoroutineTaskManager::OnSceneUnloaded));
  subscribed_ = false;
}

// Takes the task by value, so it stays alive here even if it finishes at once and is recycled. A
// null task is handed back untouched.
std::shared_ptr<CoroutineTask> CoroutineTaskManager::Execute(std::shared_ptr<CoroutineTask> task) {
  if (!task) return task;
  if (!task->behaviour) task->behaviour = CoroutineTaskExecutor::instance();
  // Finished, cancelled and pooled entries would only make the list grow over a long run.
  std::erase_if(_tasks, [](const std::shared_ptr<CoroutineTask>& t) {
    return !t || t->isRecycled() || t->status == TaskStatus::Done || t->status == TaskStatus::Canceled;
  });
  // Listed before it starts, so a check made by one of its own callbacks already finds it.
  _tasks.push_back(task);
  task->ExecuteInternal();
  return task;
}

void CoroutineTaskManager::OnSceneUnloaded(const std::string&) { CheckAndRecycleTask(); }

// False for a null task and for one already in the pool, which must not be returned twice.
bool CoroutineTaskManager::CheckTask(const std::shared_ptr<CoroutineTask>& task) const {
  return task && task->ShouldRecycle() && !task->isRecycled();
}

void CoroutineTaskManager::CheckAndRecycleTask() {
  // Collects first and recycles after, because RecycleTask erases from _tasks and would invalidate
  // the iteration.
  std::vector<std::shared_ptr<CoroutineTask>> due;
  for (auto& t : _tasks)
    if (CheckTask(t)) due.push_back(t);
  for (auto& t : due) RecycleTask(t);
}

void CoroutineTaskManager::CheckAndRecycleTask(const std::shared_ptr<CoroutineTask>& task) {
  if (CheckTask(task)) RecycleTask(task);
}

void CoroutineTaskManager::RecycleTask(const std::shared_ptr<CoroutineTask>& task) {
  auto keep = task;  // the caller's reference may live in the list
  Log::I(this, "Recycle coroutine task [{0}]", keep->name);
  keep->ReturnToPool();
  // Removes each entry for this task, so one that was executed twice leaves no stale entry behind.
  std::erase(_tasks, keep);
}

// ---- component shortcuts ------------------------------------------------------------------------

namespace {
// Empty for a null component or one without an object, so the names built from it are then just
// the suffix.
std::string ObjectName(zn::Component* c) { return c && c->gameObject() ? c->gameObject()->name() : std::string(); }
}  // namespace

// A null component is accepted: the task stays unbound and Execute later gives it to the executor.
std::shared_ptr<CoroutineTask> CoroutineTaskExtension::CreatCoroutineTask(zn::Component* c) {
  auto t = TaskHelper::Create<CoroutineTask>();
  t->SetBehaviour(c);
  return t->Name(ObjectName(c));
}

std::shared_ptr<CoroutineTask> CoroutineTaskExtension::Delay(zn::Component* c, float seconds) {
  auto t = CreatCoroutineTask(c);
  t->Name(StringExtension::Format("{0}_delay_{1}", ObjectName(c), seconds));
  return t->Delay(seconds);
}

std::shared_ptr<CoroutineTask> CoroutineTaskExtension::Delay(zn::Component* c, zn::Routine enumerator) {
  auto t = CreatCoroutineTask(c);
  // Replaces the plain object name set on creation: for an object named Door the log shows
  // Door_enumerator.
  t->Name(ObjectName(c) + "_enumerator");
  return t->Delay(std::move(enumerator));
}

std::shared_ptr<CoroutineTask> CoroutineTaskExtension::Delay(zn::Component* c, zn::detail::WaitAwaiter yieldInstruction) {
  auto t = CreatCoroutineTask(c);
  t->Name(ObjectName(c) + "_yieldInstruction");
  return t->Delay(std::move(yieldInstruction));
}

std::shared_ptr<CoroutineTask> CoroutineTaskExtension::Delay(zn::Component* c, std::function<bool()> waitUntil) {
  auto t = CreatCoroutineTask(c);
  t->Name(ObjectName(c) + "_waitUntil");
  return t->DelayUntil(std::move(waitUntil));
}
