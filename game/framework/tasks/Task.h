// Recyclable tasks: a fluent chain of callbacks and a status, returned to their pool when done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/log/Log.h"
#include "game/framework/pool/Pool.h"

// The status moves from Unexecuted to Executing and then to Done or Canceled. Only OnShow sets it
// back.
enum class TaskStatus { Unexecuted = 0, Executing = 1, Canceled = 2, Done = 3 };
const char* ToString(TaskStatus status);

using TaskAction = std::function<void()>;

template <class T>
class ITask {
 public:
  virtual ~ITask() = default;
  virtual std::shared_ptr<T> Execute() = 0;
  virtual std::shared_ptr<T> Cancel() = 0;
};

// Subclasses supply ExecuteInternal and build it from Start, DoActions and Finish, which check or
// advance the status.
template <class T>
class Task : public SimpleRecycleItem<T>, public ITask<T> {
 public:
  std::string name;
  std::vector<TaskAction> onStart;
  std::vector<TaskAction> doAction;
  std::vector<TaskAction> onFinish;
  std::vector<TaskAction> onCancel;
  // Read by Finish only: the DoCancel below returns a cancelled task to the pool whatever this
  // says.
  bool autoRecycle = true;
  TaskStatus status = TaskStatus::Unexecuted;

  std::shared_ptr<T> Name(std::string n) {
    name = std::move(n);
    return this->Self();
  }
  template <class... F> std::shared_ptr<T> OnStart(F&&... actions) { return Append(onStart, std::forward<F>(actions)...); }
  template <class... F> std::shared_ptr<T> OnFinish(F&&... actions) { return Append(onFinish, std::forward<F>(actions)...); }
  template <class... F> std::shared_ptr<T> OnCancel(F&&... actions) { return Append(onCancel, std::forward<F>(actions)...); }
  std::shared_ptr<T> AutoRecycle(bool value) {
    autoRecycle = value;
    return this->Self();
  }

  // A SimpleTask with autoRecycle on has normally gone back to the pool before this returns, so
  // the result should not be kept for later use.
  std::shared_ptr<T> Execute() override {
    ExecuteInternal();
    return this->Self();
  }
  std::shared_ptr<T> Cancel() override {
    if (status == TaskStatus::Executing) {
      status = TaskStatus::Canceled;
      DoCancel();
    } else {
      Log::W(this, "cancel failed! you can only cancel executing task, current status is {0}", ToString(status));
    }
    return this->Self();
  }

  // The status is reset here and not in OnRecycle, so a pooled task stays Done or Canceled and a
  // late Execute on an old reference does nothing.
  void OnShow() override { status = TaskStatus::Unexecuted; }
  void OnRecycle() override {
    onStart.clear();
    doAction.clear();
    onFinish.clear();
    onCancel.clear();
  }

 protected:
  virtual void ExecuteInternal() = 0;
  virtual void DoCancel() {
    Invoke(onCancel);
    this->ReturnToPool();
  }
  // The onStart callbacks still see Unexecuted, so a Cancel made from one of them only logs the
  // warning.
  void Start() {
    Invoke(onStart);
    status = TaskStatus::Executing;
  }
  void DoActions() {
    if (status == TaskStatus::Executing) Invoke(doAction);
  }
  // Done is set before the callbacks run, so a second Finish from inside one returns at once. With
  // autoRecycle off, the owner must return the task.
  void Finish() {
    if (status != TaskStatus::Executing) return;
    status = TaskStatus::Done;
    Invoke(onFinish);
    if (autoRecycle) this->ReturnToPool();
  }
  template <class... F>
  std::shared_ptr<T> Append(std::vector<TaskAction>& list, F&&... actions) {
    (list.emplace_back(std::forward<F>(actions)), ...);
    return this->Self();
  }
  // Runs a copy: an action may recycle the task, which clears the lists.
  static void Invoke(const std::vector<TaskAction>& list) {
    if (list.empty()) return;
    auto copy = list;
    for (auto& a : copy)
      if (a) a();
  }
};

// A task whose work runs at once, in Execute.
class SimpleTask : public Task<SimpleTask> {
 public:
  template <class... F> std::shared_ptr<SimpleTask> Do(F&&... actions) { return Append(doAction, std::forward<F>(actions)...); }

 protected:
  void ExecuteInternal() override;
};
