/*
 * Runs tasks whose work happens on a background thread and checks the order of start, work,
 * cancel, finish and recycling. Each test executes a task and calls Join before it reads the
 * results, since the callbacks write some of them to plain ints.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "game/framework/tasks/RunableTask.h"

namespace {

TEST(RunableTaskTest, WorkRunsOnABackgroundThreadThenFinishesAndRecycles) {
  const auto mainId = std::this_thread::get_id();
  std::atomic<bool> otherThread{false};
  std::atomic<int> order{0};
  int started = 0, doneAt = 0, finishedAt = 0;
  auto task = RunableTask::Create();
  task->Delay(0.01f)
      ->OnStart([&] { ++started; })
      ->Do([&] {
        otherThread = std::this_thread::get_id() != mainId;
        // Work and finish callback raise the same counter, so 1 and 2 prove their order whichever
        // threads they run on.
        doneAt = ++order;
      })
      ->OnFinish([&] { finishedAt = ++order; })
      ->Execute();
  EXPECT_EQ(started, 1) << "onStart runs in Execute";
  task->Execute();  // a second Execute does nothing
  task->Join();
  EXPECT_TRUE(otherThread);
  EXPECT_EQ(doneAt, 1);
  EXPECT_EQ(finishedAt, 2);
  EXPECT_TRUE(task->isRecycled());
  EXPECT_EQ(RunableTask::Create(), task) << "the pool hands the same task out again";
  EXPECT_EQ(task->status, TaskStatus::Unexecuted);
  // This task was fetched but not executed, so no completion will recycle it and the test hands it
  // back itself.
  task->ReturnToPool();
}

TEST(RunableTaskTest, CancelDuringTheDelaySkipsTheWorkWithoutKillingTheThread) {
  std::atomic<int> did{0};
  int cancelled = 0, finished = 0;
  auto task = RunableTask::Create();
  task->Delay(5)->Do([&] { ++did; })->OnCancel([&] { ++cancelled; })->OnFinish([&] { ++finished; })->Execute();
  // The delay is 5 s, so joining in under 2 s shows that the cancel cut the wait short.
  auto t0 = std::chrono::steady_clock::now();
  task->Cancel();
  task->Join();
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2)) << "the wait ends at the cancel";
  EXPECT_EQ(did, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(task->isRecycled());
}

TEST(RunableTaskTest, RunningWorkSeesTheCancelRequest) {
  std::atomic<bool> inside{false}, sawCancel{false};
  auto task = RunableTask::Create();
  RunableTask* raw = task.get();
  task->Do([&] {
        inside = true;
        while (!raw->cancelRequested()) std::this_thread::yield();
        // Reached once the request is visible inside the work; until then the loop spins and Join
        // would block.
        sawCancel = true;
      })
      ->Execute();
  while (!inside) std::this_thread::yield();
  // The cancel waits until the work is inside its loop. An earlier one could skip the work, as in
  // the delay test, and sawCancel would stay false.
  task->Cancel();
  task->Join();
  EXPECT_TRUE(sawCancel);
  EXPECT_EQ(task->status, TaskStatus::Canceled);
  EXPECT_TRUE(task->isRecycled());

  // Cancelling a task that is not executing changes nothing.
  auto idle = RunableTask::Create();
  idle->Cancel();
  EXPECT_EQ(idle->status, TaskStatus::Unexecuted);
  EXPECT_FALSE(idle->isRecycled());
  idle->ReturnToPool();
}

}  // namespace
