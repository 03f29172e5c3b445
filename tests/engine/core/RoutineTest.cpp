/*
 * Tests routines, which are coroutines owned by a component, and the delegates that call component
 * methods. The fixture resets the world and puts a Host on one object; the tests start routines on
 * it and step the world in frames of 1/60 s. Routines report through pointers to variables of the
 * test, so the checks between steps show in which frame each one resumed.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace zn;

namespace {

class Host : public Component {
  ZN_COMPONENT(Host, Component)
 public:
  std::vector<std::string> log;
  void Tick(int i) { log.push_back("tick" + std::to_string(i)); }
};
ZN_REGISTER(Host)

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    go = GameObject::Create("host");
    host = go->AddComponent<Host>();
  }
  void TearDown() override { World::Get().Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  }
  GameObject* go = nullptr;
  Host* host = nullptr;
};

// Counts before it waits, so the counter is 1 as soon as the routine starts and grows by one per
// frame. It never ends by itself.
Routine CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, EachAwaitableResumesWhenDue) {
  struct Case {
    const char* name;
    std::function<Routine(bool*)> make;
    int framesNotYet, framesDone;
  };
  auto after = [](detail::WaitAwaiter w) {
    return [w](bool* done) -> Routine {
      // The coroutine takes its values as parameters, which are copied into its frame. Captures
      // would live in the lambda object, which can be gone by the time the routine resumes.
      return [](detail::WaitAwaiter aw, bool* d) -> Routine {
        co_await aw;
        *d = true;
      }(w, done);
    };
  };
  // The numbers are the last frame that must still wait and the frame by which it must be done.
  // 0.5 s is 30 frames; 0.09 s is 5.4 frames, so it is due in the sixth.
  const Case cases[] = {
      {"next frame", after(NextFrame()), 0, 1},
      {"3 frames", after(WaitFrames(3)), 2, 3},
      {"0.5 s game time", after(WaitSeconds(0.5f)), 29, 30},
      {"real seconds", after(WaitRealSeconds(0.09f)), 5, 6},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool done = false;
    host->StartRoutine(c.make(&done));
    Frames(c.framesNotYet);
    EXPECT_FALSE(done);
    Frames(c.framesDone - c.framesNotYet);
    EXPECT_TRUE(done);
  }
}

TEST_F(RoutineTest, UntilFixedStepAndNestedRoutine) {
  bool flag = false, done = false;
  host->StartRoutine([](bool* f, bool* d) -> Routine {
    co_await WaitUntil([f] { return *f; });
    co_await WaitFixedStep();
    co_await [](bool* d2) -> Routine {
      co_await WaitFrames(2);
      *d2 = true;
    }(d);
  }(&flag, &done));
  Frames(5);
  EXPECT_FALSE(done);
  flag = true;
  // Two frames are too few for the fixed step and the nested two-frame wait together; three more
  // are enough.
  Frames(2);
  EXPECT_FALSE(done);
  Frames(3);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopByNameHandleAndOwnerLifetime) {
  int a = 0, b = 0;
  host->StartRoutine(CountFrames(&a), "a");
  RoutineHandle hb = host->StartRoutine(CountFrames(&b), "b");
  EXPECT_EQ(a, 1);  // runs to its first wait at once
  Frames(2);
  // a stands at 1 from the start plus 2 frames and stays at 3, while b runs through all four
  // frames to 5.
  host->StopRoutine("a");
  Frames(2);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  host->StopRoutine(hb);
  Frames(1);
  EXPECT_EQ(b, 5);

  int c = 0;
  host->StartRoutine(CountFrames(&c));
  host->SetEnabled(false);  // disabling the component keeps routines
  Frames(1);
  // 1 at the start and 1 for the frame spent disabled.
  EXPECT_EQ(c, 2);
  go->SetActive(false);  // deactivating the object stops them
  Frames(1);
  EXPECT_EQ(c, 2);
  // A refused start returns a handle that tests false.
  EXPECT_FALSE(host->StartRoutine(CountFrames(&c)));  // cannot start on an inactive object
  go->SetActive(true);
  host->SetEnabled(true);
  host->StartRoutine(CountFrames(&c));
  GameObject::Destroy(go);
  Frames(2);
  EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfAndAfter) {
  int n = 0;
  host->StartRoutine([](Host* h, int* count) -> Routine {
    ++*count;
    // The running body still goes on to its next wait, but is not resumed from there, so n stays
    // 1.
    h->StopAllRoutines();
    co_await NextFrame();
    ++*count;
  }(host, &n));
  Frames(3);
  EXPECT_EQ(n, 1);
  bool fired = false;
  // 0.1 s is 6 frames: not due after 5, done after 7.
  host->After([&] { fired = true; }, 0.1f);
  Frames(5);
  EXPECT_FALSE(fired);
  Frames(2);
  EXPECT_TRUE(fired);
}

TEST_F(RoutineTest, DelegatesCompareByTargetAndMethodAndSurviveDestroy) {
  Delegate<int> d;
  d.Add(host, &Host::Tick);
  EXPECT_TRUE(d.Contains(Callback<int>::Bind(host, &Host::Tick)));
  auto lambda = Callback<int>([](int) {});
  EXPECT_FALSE(d.Contains(lambda));
  // Remove() finds the lambda through a copy of the same callback, so the Invoke below reaches
  // only Tick.
  d.Add(lambda);
  EXPECT_TRUE(d.Remove(lambda));
  d.Invoke(1);
  EXPECT_EQ(host->log, std::vector<std::string>{"tick1"});
  // A handler destroying its own object is safe; afterwards the bound callback is skipped.
  Delegate<> boom;
  boom.Add([this] { GameObject::Destroy(go); });
  boom.Invoke();
  Frames(1);
  // The host is destroyed by now, so its log cannot be read; the test passes if this call returns.
  d.Invoke(2);
  SUCCEED();
}

// Same seed, same inputs: the same scene after 600 frames.
TEST_F(RoutineTest, DeterministicForASeed) {
  // Seeding comes before the first random draw, and each run builds its own root and Host instead
  // of using the fixture's after the reset.
  auto run = [this](uint64_t seed) {
    World::Get().Reset();
    Random::Seed(seed);
    GameObject* root = GameObject::Create("root", nullptr, false);
    std::vector<Transform*> ts;
    for (int i = 0; i < 20; ++i) ts.push_back(GameObject::Create("o", root, false)->transform());
    auto* h = root->AddComponent<Host>();
    h->StartRoutine([](std::vector<Transform*> list) -> Routine {
      for (;;) {
        for (auto* t : list) t->SetLocalPosition(t->localPosition() + Vec3(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)));
        co_await WaitSeconds(Random::Range(0.f, 0.1f));
      }
    }(ts));
    Frames(600);
    // Mixes in the exact bits of x and y in list order, so even a rounding difference changes the
    // result.
    uint64_t hash = 1469598103934665603ULL;
    for (auto* t : ts) {
      Vec3 p = t->localPosition();
      uint32_t bits[2];
      std::memcpy(bits, &p.x, 4);
      std::memcpy(bits + 1, &p.y, 4);
      for (uint32_t b : bits) hash = (hash ^ b) * 1099511628211ULL;
    }
    return hash;
  };
  EXPECT_EQ(run(7), run(7));
  EXPECT_NE(run(7), run(8));
}

}  // namespace

namespace {
// The child stores the frame in which it ends and the parent the frame in which it goes on; equal
// numbers mean that no extra frame lies between them.
TEST_F(RoutineTest, ParentResumesInTheFrameItsChildEnds) {
  int childFrame = -1, parentFrame = -1;
  host->StartRoutine([](int* c, int* p) -> Routine {
    co_await [](int* c2) -> Routine {
      co_await WaitFrames(3);
      *c2 = int(Time::frameCount);
    }(c);
    *p = int(Time::frameCount);
  }(&childFrame, &parentFrame));
  Frames(5);
  EXPECT_GT(childFrame, 0);
  EXPECT_EQ(parentFrame, childFrame);
}
}  // namespace
