/*
 * Steps a simulated world frame by frame to check how a task's queued steps are run, cancelled,
 * finished and handed back to a pool. The fixture empties the world around each test and supplies
 * an owning component, whose game object can be deactivated under a running task. Most tests chain
 * steps, call Execute, advance a known number of frames and then compare a log, a status or the
 * recycled flag. The closing SimpleTask test needs no frames, because its callbacks run inside
 * Execute.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/framework/tasks/CoroutineTask.h"

namespace {

class Owner : public zn::Component {
  ZN_COMPONENT(Owner, zn::Component)
};
ZN_REGISTER(Owner)

class CoroutineTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    owner = zn::GameObject::Create("Toast")->AddComponent<Owner>();
  }
  void TearDown() override { zn::World::Get().Reset(); }
  void Frame() { zn::World::Get().Step(1.f / 60, 1.0 / 60); }
  // At 1/60 s for a frame, n frames add n/60 s: 30 frames make half a second.
  void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
  Owner* owner = nullptr;
  std::vector<std::string> log;
};

TEST_F(CoroutineTaskTest, EmptyTaskFinishesOneFrameLater) {
  bool finished = false;
  auto t = CoroutineTaskExtension::CreatCoroutineTask(owner);
  EXPECT_EQ(t->name, "Toast");
  // With no steps queued, Execute still leaves the task Executing; the finish callback waits for
  // the next frame.
  t->OnFinish([&] { finished = true; })->Execute();
  EXPECT_EQ(t->status, TaskStatus::Executing);
  EXPECT_FALSE(finished);
  Frame();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(t->isRecycled()) << "auto-recycled when done";
}

TEST_F(CoroutineTaskTest, StepTiming) {
  auto t = CoroutineTaskExtension::Delay(owner, 0.f);
  t->Do([&] { log.push_back("a"); }, [&] { log.push_back("b"); })->Execute();
  EXPECT_TRUE(log.empty());
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})) << "Delay(0) waits one frame, then a and b together";

  log.clear();
  auto half = CoroutineTaskExtension::Delay(owner, 0.5f);
  EXPECT_EQ(half->name, "Toast_delay_0.5");
  half->Do([&] { log.push_back(std::to_string(zn::Time::frameCount)); })->Execute();
  // Execute comes first, so the count starts at the frame it was called in. Half a second is 30
  // frames: 29 frames (about 0.483 s) must not be enough, and 31 (about 0.517 s) must be. The 30
  // to 31 range leaves one frame for rounding of 1/60.
  const int64_t start = zn::Time::frameCount;
  Frames(29);
  EXPECT_TRUE(log.empty());
  Frames(2);
  ASSERT_EQ(log.size(), 1u);
  int64_t ranAt = std::stoll(log[0]);
  EXPECT_GE(ranAt - start, 30);
  EXPECT_LE(ranAt - start, 31);
}

TEST_F(CoroutineTaskTest, WaitsOfEveryKindRunInOrder) {
  bool gate = false;
  // The log comes in as a parameter because a coroutine copies its parameters into its own frame,
  // while captures would stay in the lambda object.
  auto nested = [](std::vector<std::string>* l) -> zn::Routine {
    l->push_back("nested-start");
    co_await zn::NextFrame();
    l->push_back("nested-end");
  };
  auto t = CoroutineTaskExtension::CreatCoroutineTask(owner);
  t->Delay(nested(&log))
      ->Do([&] { log.push_back("after-nested"); })
      ->DelayUntil([&] { return gate; })
      ->Do([&] { log.push_back("after-gate"); })
      ->Delay(zn::WaitFrames(2))
      ->Do([&] { log.push_back("done"); })
      ->Execute();
  // No frame has been stepped yet, so the nested routine has already run up to its first co_await.
  EXPECT_EQ(log, (std::vector<std::string>{"nested-start"}));
  // More frames than the nested routine needs, so what holds the chain here is the gate, which is
  // still false.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"nested-start", "nested-end", "after-nested"}));
  gate = true;
  Frames(1);
  EXPECT_EQ(log.back(), "after-gate");
  Frames(3);
  EXPECT_EQ(log.back(), "done");
}

TEST_F(CoroutineTaskTest, ExecuteTwiceRunsOnce) {
  int runs = 0;
  auto t = CoroutineTaskExtension::Delay(owner, 0.f);
  t->AutoRecycle(false)->Do([&] { ++runs; });
  // AutoRecycle(false) above matters for the checks below: a pooled task could not be relied on to
  // still show Done.
  t->Execute();
  t->Execute();
  Frames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(t->status, TaskStatus::Done);
  EXPECT_FALSE(t->isRecycled()) << "AutoRecycle(false) keeps it out of the pool";
}

TEST_F(CoroutineTaskTest, CancelOnlyWhileExecuting) {
  std::vector<std::string> warnings;
  // The sink captures locals of this test, so the old one must be put back before they go out of
  // scope. That happens ahead of the ASSERT, which could otherwise return early and leave the sink
  // in place.
  auto old = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) {
    if (l == zn::LogLevel::Warning) warnings.push_back(m);
  });
  bool ran = false, canceled = false;
  auto t = CoroutineTaskExtension::Delay(owner, 1.f);
  t->AutoRecycle(false)->Do([&] { ran = true; })->OnCancel([&] { canceled = true; });
  // Cancelling before Execute leaves the status alone and logs the first warning.
  t->Cancel();
  EXPECT_EQ(t->status, TaskStatus::Unexecuted);
  t->Execute();
  // Cancelling a running task recycles it even though AutoRecycle is off; that setting covers
  // normal completion.
  t->Cancel();
  EXPECT_TRUE(canceled);
  EXPECT_TRUE(t->isRecycled());
  // 90 frames are 1.5 s, well past the 1 s delay, so the work would have run by now if the cancel
  // had not stopped it.
  Frames(90);
  EXPECT_FALSE(ran);

  auto done = CoroutineTaskExtension::CreatCoroutineTask(owner);
  done->AutoRecycle(false)->Execute();
  Frame();
  // A finished task refuses the cancel as well, which gives the second warning.
  done->Cancel();
  EXPECT_EQ(done->status, TaskStatus::Done);
  zn::Debug::SetSink(old);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[0].find("cancel failed! you can only cancel executing task, current status is Unexecuted"),
            std::string::npos);
  EXPECT_NE(warnings[1].find("current status is Done"), std::string::npos);
}

TEST_F(CoroutineTaskTest, TaskOfDeactivatedObjectIsRecycledWithoutFinishing) {
  bool finished = false;
  auto t = CoroutineTaskExtension::Delay(owner, 1.f);
  t->OnFinish([&] { finished = true; })->Execute();
  owner->gameObject()->SetActive(false);
  // Deactivating the object stops the task in the middle of its delay, and this sweep then returns
  // it to the pool. Activating the object again must not resume it, hence the 90 frames that
  // follow.
  TaskHelper::CheckAndRecycle();
  EXPECT_TRUE(t->isRecycled());
  owner->gameObject()->SetActive(true);
  Frames(90);
  EXPECT_FALSE(finished);

  // Inactive when executed: never runs, recycled on the next scene unload.
  owner->gameObject()->SetActive(false);
  auto idle = CoroutineTaskExtension::CreatCoroutineTask(owner);
  idle->Execute();
  EXPECT_EQ(idle->status, TaskStatus::Executing);
  zn::World::Get().LoadScene("Other");
  EXPECT_TRUE(idle->isRecycled());
}

TEST_F(CoroutineTaskTest, UnboundTasksRunOnTheExecutor) {
  bool ran = false;
  auto t = TaskHelper::Create<CoroutineTask>();
  // No behaviour was set, so Execute has to fall back on the shared executor, which exists by the
  // next line.
  t->Delay(0.f)->Do([&] { ran = true; })->Execute();
  ASSERT_NE(CoroutineTaskExecutor::instance(), nullptr);
  EXPECT_EQ(CoroutineTaskExecutor::instance()->gameObject()->name(), "CoroutineTaskExecutor_Singleton");
  // The scene changes while the zero delay is still pending, so the step can run only if its host
  // outlives the scene.
  zn::World::Get().LoadScene("Other");
  Frame();
  EXPECT_TRUE(ran) << "the executor survives the scene change";
}

TEST_F(CoroutineTaskTest, MinimumRealDuration) {
  bool finished = false;
  auto t = CoroutineTaskExtension::Delay(owner, 0.f);
  t->SetMin(0.5f)->OnFinish([&] { finished = true; })->Execute();
  Frames(20);
  EXPECT_FALSE(finished);
  Frames(15);
  EXPECT_TRUE(finished);
}

TEST_F(CoroutineTaskTest, RecycledTasksAreReused) {
  auto a = TaskHelper::Create<CoroutineTask>();
  a->SetBehaviour(owner)->Name("kept")->SetMin(0.25f)->Execute();
  // 20 frames are about 0.33 s, past the 0.25 s minimum, so the task has finished and gone back to
  // the pool.
  Frames(20);
  ASSERT_TRUE(a->isRecycled());
  EXPECT_TRUE(a->streams.empty());
  auto b = TaskHelper::Create<CoroutineTask>();
  // The pool returns the same object. Its status and behaviour have been reset but its name has
  // not, so whoever reuses a task should set the name if it matters.
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->status, TaskStatus::Unexecuted);
  EXPECT_EQ(b->name, "kept");
  EXPECT_EQ(b->GetBehaviour(), nullptr);
}

TEST(SimpleTaskTest, RunsAtOnce) {
  std::vector<std::string> log;
  auto t = TaskHelper::Create<SimpleTask>();
  t->OnStart([&] { log.push_back("start"); })
      ->Do([&] { log.push_back("do"); })
      ->OnFinish([&] { log.push_back("finish"); })
      ->Execute();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "do", "finish"}));
  EXPECT_TRUE(t->isRecycled());
}

}  // namespace
