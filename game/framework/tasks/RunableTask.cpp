#include "game/framework/tasks/RunableTask.h"

#include <chrono>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {
// The pool of RunableTask is shared by the main thread (Create) and the workers (return).
std::mutex& PoolMutex() {
  static std::mutex m;
  return m;
}
}  // namespace

std::shared_ptr<RunableTask> RunableTask::Create() {
  std::lock_guard lock(PoolMutex());
  return PoolHelper::Pop<RunableTask>(PoolHelper::DEFAULT_INIT_POOL_SIZE, PoolHelper::DEFAULT_MAX_POOL_SIZE);
}

void RunableTask::ReturnToPool() {
  std::lock_guard lock(PoolMutex());
  Task<RunableTask>::ReturnToPool();
}

void RunableTask::ExecuteInternal() {
  if (status != TaskStatus::Unexecuted) return;  // no worker exists in this state
  Start();  // onStart may cancel; no lock is held here
  std::unique_lock lock(m_);
  if (status != TaskStatus::Executing) return;
  cancel_ = false;
  running_ = true;
#ifdef __EMSCRIPTEN__
  // The browser build has no threads: the work runs on the main thread, between frames, once the
  // delay has passed. The pending call keeps the task alive until it has ended.
  lock.unlock();
  auto* self = new std::shared_ptr<RunableTask>(Self());
  emscripten_async_call(
      [](void* p) {
        std::unique_ptr<std::shared_ptr<RunableTask>> task(static_cast<std::shared_ptr<RunableTask>*>(p));
        (*task)->Run();
      },
      self, int(delayTime * 1000));
#else
  // The worker keeps the task alive until it has ended.
  thread = std::thread([self = Self()] { self->Run(); });
#endif
}

void RunableTask::Run() {
#ifndef __EMSCRIPTEN__
  {
    std::unique_lock lock(m_);
    if (delayTime > 0)
      cv_.wait_for(lock, std::chrono::duration<float>(delayTime), [this] { return cancel_.load(); });
  }
#endif
  if (!cancel_) DoActions();
  bool recycle = false;
  {
    std::unique_lock lock(m_);
    if (status == TaskStatus::Executing) {
      status = TaskStatus::Done;
      lock.unlock();
      Invoke(onFinish);
      lock.lock();
      recycle = autoRecycle;
    } else if (status == TaskStatus::Canceled) {
      recycle = true;  // a cancelled task goes back once its worker is out of the way
    }
    if (thread.joinable()) thread.detach();
  }
  if (recycle) ReturnToPool();
  {
    std::lock_guard lock(m_);
    running_ = false;
  }
  cv_.notify_all();
}

std::shared_ptr<RunableTask> RunableTask::Cancel() {
  std::unique_lock lock(m_);
  if (status != TaskStatus::Executing) {
    lock.unlock();
    return Task<RunableTask>::Cancel();  // logs the warning
  }
  status = TaskStatus::Canceled;
  lock.unlock();
  DoCancel();
  return Self();
}

void RunableTask::DoCancel() {
  Invoke(onCancel);
  cancel_ = true;
  cv_.notify_all();
}

void RunableTask::Join() {
#ifdef __EMSCRIPTEN__
  // Nothing can end while the main thread waits: the work runs between frames.
  if (running_) Log::W(this, "Join on the main thread of the browser build does not wait");
#else
  std::unique_lock lock(m_);
  cv_.wait(lock, [this] { return !running_.load(); });
#endif
}

void RunableTask::OnRecycle() {
  Task<RunableTask>::OnRecycle();
  delayTime = 0;
}
