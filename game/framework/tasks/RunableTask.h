// A task whose work runs on a background thread, after an optional delay. Cancelling is cooperative:
// a thread is never killed. A cancel before the work starts skips it; work already running can poll
// cancelRequested(). Do, Finish and onFinish run on the background thread. The browser build has no
// threads: there the work runs on the main thread between frames.
//   RunableTask::Create()->Delay(0.5f)->Do([] { Crunch(); })->OnFinish([] { ... })->Execute();
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/framework/tasks/Task.h"

class RunableTask : public Task<RunableTask> {
 public:
  std::thread thread;
  float delayTime = 0;

  // Pops from the pool under the lock the background threads return tasks with.
  static std::shared_ptr<RunableTask> Create();

  std::shared_ptr<RunableTask> Delay(float seconds) {
    delayTime = seconds;
    return Self();
  }
  template <class... F>
  std::shared_ptr<RunableTask> Do(F&&... actions) {
    return Append(doAction, std::forward<F>(actions)...);
  }
  std::shared_ptr<RunableTask> Cancel() override;

  bool cancelRequested() const { return cancel_.load(); }
  bool running() const { return running_.load(); }
  // Blocks until the background thread of the last Execute has ended.
  void Join();

  void OnRecycle() override;
  void ReturnToPool() override;

 protected:
  void ExecuteInternal() override;
  void DoCancel() override;

 private:
  void Run();
  std::mutex m_;
  std::condition_variable cv_;
  std::atomic<bool> cancel_{false};
  std::atomic<bool> running_{false};
};
