/*
 * Pins down the timing rules of the tween engine: easing, loops, delays, captured starts, kills,
 * sequences, and what a handle reports once its tween has ended. Tests usually create a tween on
 * the fixture's transform, advance time by a known amount and compare the position with a value
 * worked out by hand. Tweens::Step moves tween time alone, which gives exact times; Frame() goes
 * through the world step where time scale or object destruction matters. Linear easing is used
 * widely so that the expected values are plain fractions of the distance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

using namespace zn;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Tweens::Install();
    go = GameObject::Create("g", nullptr, false);
    tr = go->transform();
  }
  void TearDown() override { World::Get().Reset(); }
  void Frame(float dt = 1.0f / 60) { World::Get().Step(dt, dt); }
  float X() const { return tr->localPosition().x; }

  GameObject* go = nullptr;
  Transform* tr = nullptr;
};

TEST(EaseTest, KeyPoints) {
  struct Case { Ease ease; float half; };
  // Values at half time. In and Out curves mirror each other: InCubic is 0.5^3 = 0.125 and
  // OutCubic 1 - 0.125 = 0.875. InExpo is 2^-5 = 0.03125. InBack is negative because it first
  // pulls back behind the start.
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
      {Ease::InQuart, 0.0625f},   {Ease::OutQuart, 0.9375f},   {Ease::InQuint, 0.03125f},
      {Ease::InSine, 1 - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f},
      {Ease::InExpo, 0.03125f},   {Ease::OutExpo, 0.96875f},   {Ease::InCirc, 1 - std::sqrt(0.75f)},
      {Ease::InBack, -0.0876975f}, {Ease::OutBounce, 0.765625f}, {Ease::InOutElastic, 0.5f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-4f);
  }
  // Eases are walked by their integer values, so one placed after InOutBounce would not be
  // covered. The comparison is exact because tweens must start and end on their values: a bare
  // 2^(10(t - 1)) would give about 0.001 at 0.
  for (int e = 0; e <= int(Ease::InOutBounce); ++e) {
    SCOPED_TRACE(e);
    EXPECT_EQ(EvaluateEase(Ease(e), 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease(e), 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(Ease(e), 2.0f), 1.0f);  // clamped
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEndsExactly) {
  Tweens::LocalMoveX(tr, 100, 1);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 75, 1e-3);
  // This passes the end by 0.1 s. The value still lands exactly on 100 instead of running on, and
  // the finished tween is no longer counted.
  Tweens::Step(0.6f);
  EXPECT_EQ(X(), 100.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopTypes) {
  // Times count from the start of the tween, not from the previous check.
  struct Check { float time, x; };
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    std::vector<Check> checks;
    int stepCompletes;
    bool completes;
  };
  // Distance is 10 and one loop lasts 1 s. For "yoyo x2", 1.75 s is three quarters of the way
  // back, so x is 2.5. For "incremental x3", each loop starts where the last one ended, so 1.5 s
  // gives 10 + 5 = 15. stepCompletes counts the loops finished by the last check.
  const Case cases[] = {
      {"restart x2", 2, LoopType::Restart, Ease::Linear, {{0.5f, 5}, {1.25f, 2.5f}, {2, 10}}, 2, true},
      {"yoyo x2", 2, LoopType::Yoyo, Ease::Linear, {{0.5f, 5}, {1.5f, 5}, {1.75f, 2.5f}, {2, 0}}, 2, true},
      // The eased curve plays backwards: the value at 1.25 equals the forward value at 0.75.
      {"yoyo eased", 2, LoopType::Yoyo, Ease::OutQuad, {{0.75f, 9.375f}, {1.25f, 9.375f}, {2, 0}}, 2, true},
      // A yoyo without a loop count plays once, forwards.
      {"yoyo once", 1, LoopType::Yoyo, Ease::Linear, {{0.5f, 5}, {1, 10}}, 1, true},
      // An endless yoyo goes back and forth, never jumping back like a restart.
      {"yoyo forever", -1, LoopType::Yoyo, Ease::Linear, {{1.25f, 7.5f}, {2.25f, 2.5f}, {3.5f, 5}, {10, 0}}, 10, false},
      {"restart forever", -1, LoopType::Restart, Ease::Linear, {{1.25f, 2.5f}, {5.5f, 5}}, 5, false},
      {"incremental x3", 3, LoopType::Incremental, Ease::Linear, {{0.5f, 5}, {1.5f, 15}, {3, 30}}, 3, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    tr->SetLocalPosition({});
    int steps = 0, completes = 0;
    Tween t = Tweens::LocalMoveX(tr, 10, 1)
                  .SetEase(c.ease)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    float now = 0;
    for (auto& ck : c.checks) {
      // One step may cross several loop ends. "yoyo forever" goes from 3.5 s to 10 s at once, and
      // OnStepComplete must still run for each loop passed, to reach 10.
      Tweens::Step(ck.time - now);
      now = ck.time;
      EXPECT_NEAR(X(), ck.x, 1e-3) << "at " << ck.time;
    }
    EXPECT_EQ(steps, c.stepCompletes);
    // A finished tween's handle is dead, so its loop count is read only while it is active;
    // otherwise the callback count stands in.
    EXPECT_EQ(t.IsActive() ? t.CompletedLoops() : steps, c.stepCompletes);
    EXPECT_EQ(completes, c.completes ? 1 : 0);
    EXPECT_EQ(t.IsActive(), !c.completes);
    // Endless cases are still running here and would go on moving the same transform during the
    // next case. For a finished tween this does nothing.
    t.Kill();
  }
}

TEST_F(TweenTest, ReuseAfterYoyoEnded) {
  // With auto-kill off, the finished tween stays active and complete but not playing, which is
  // what lets Restart() work afterwards.
  Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).SetAutoKill(false);
  Tweens::Step(2.5f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_NEAR(X(), 0, 1e-4);
  t.Restart();
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 5, 1e-4);  // forwards again from the kept start, not reversed
  // 1.25 s since the restart is a quarter into the way back, so x is 7.5.
  Tweens::Step(0.75f);
  EXPECT_NEAR(X(), 7.5f, 1e-4);
  Tweens::Step(1);
  EXPECT_NEAR(X(), 0, 1e-4);
  EXPECT_TRUE(t.IsComplete());
}

TEST_F(TweenTest, KillCompleteAndDeadHandles) {
  struct Case { const char* name; int op; float x; int completes, kills; };
  // op 0: Kill(), 1: Kill(true), 2: Complete()
  const Case cases[] = {{"kill", 0, 5, 0, 1}, {"kill completing", 1, 10, 1, 1}, {"complete", 2, 10, 1, 1}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    tr->SetLocalPosition({});
    int completes = 0, kills = 0;
    Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tweens::Step(0.5f);
    if (c.op == 0) t.Kill();
    if (c.op == 1) t.Kill(true);
    if (c.op == 2) t.Complete();
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_FALSE(t.IsActive());
    // Every operation on an ended tween does nothing.
    t.Restart();
    t.Play();
    t.Kill(true);
    t.Complete();
    Tweens::Step(0.5f);
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_EQ(completes, c.completes);
    EXPECT_EQ(kills, c.kills);
  }
}

TEST_F(TweenTest, PooledSlotReuseKeepsOldHandlesDead) {
  Tween a = Tweens::LocalMoveX(tr, 10, 1);
  a.Kill();
  // Without this step the slot might not be free yet, and b would not test reuse. If a handle were
  // matched by slot alone, the second a.Kill() would end b.
  Tweens::Step(0.1f);  // releases the slot
  Tween b = Tweens::LocalMoveY(tr, 10, 1);
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  EXPECT_TRUE(b.IsActive());
}

TEST_F(TweenTest, CompletionStartsAndKillsTweens) {
  GameObject* other = GameObject::Create("o", nullptr, false);
  // Both handles are declared before the callback, which captures them by reference and changes
  // them in the middle of an update pass: it adds one tween and kills another that the same pass
  // is handling.
  Tween back, c = Tweens::LocalMoveY(other->transform(), 100, 5);
  Tweens::LocalMoveX(tr, 10, 1).OnComplete([&] {
    back = Tweens::LocalMoveX(tr, 0, 1).SetEase(Ease::Linear);
    c.Kill();
  });
  Tweens::Step(1.0f);
  EXPECT_NEAR(X(), 10, 1e-4);  // the new tween waits for the next pass
  EXPECT_TRUE(back.IsActive());
  EXPECT_FALSE(c.IsActive());
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(TweenTest, UpdateCallbackMayKillItsTween) {
  int updates = 0, completes = 0;
  Tween t;
  // The callback needs the handle that this chain returns, so t is captured by reference and
  // assigned before the first frame can run the callback.
  t = Tweens::LocalMoveY(tr, 500, 1).OnUpdate([&] {
        if (++updates == 3) t.Kill();
      }).OnComplete([&] { ++completes; });
  // 120 frames are 2 s, twice the duration, so a tween that survived its own kill would show up as
  // more updates or a completion.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndRunsWhileInactive) {
  int callbacks = 0;
  // Both callbacks share one counter: losing the target runs neither of them, unlike Kill(), which
  // does run OnKill.
  Tween t = Tweens::LocalMoveX(tr, 10, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  go->SetActive(false);
  Frame(0.25f);
  EXPECT_GT(X(), 0);  // inactive objects keep tweening
  GameObject::Destroy(go);
  Frame();
  Frame();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllOfATarget) {
  GameObject* other = GameObject::Create("o", nullptr, false);
  Tween a = Tweens::LocalMoveX(tr, 10, 1), b = Tweens::Scale(tr, 2, 1), c = Tweens::LocalMoveX(other->transform(), 5, 1);
  // A value tween has no component to belong to; the last argument ties it to the object. Killing
  // by transform therefore passes it over, and killing by object finds it.
  Tween v = Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1, go);
  EXPECT_EQ(Tweens::CountOf(tr), 2);
  EXPECT_EQ(Tweens::Kill(tr), 2);
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_TRUE(v.IsActive());
  EXPECT_TRUE(c.IsActive());
  Tween d = Tweens::Scale(tr, 2, 1);
  // The two are v and d. The true flag completes them first, which is why the scale is already 2
  // although no time has passed.
  EXPECT_EQ(Tweens::Kill(go, true), 2);  // the scene object covers its components' tweens
  EXPECT_EQ(tr->localScale(), Vec3(2, 2, 2));
  EXPECT_FALSE(d.IsActive());
  EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenTest, DelayStartCaptureAndFrom) {
  // The start is read when the delay is over, not when the tween is made.
  Tweens::LocalMoveX(tr, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Tweens::Step(0.25f);
  // Moved while the delay is still running, so the tween goes from 50 to 100 and is at 75 halfway.
  tr->SetLocalPosition({50, 0, 0});
  Tweens::Step(0.25f);
  EXPECT_NEAR(X(), 50, 1e-4);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 75, 1e-4);

  // From: the target jumps to the given value at once and ends where it was.
  tr->SetLocalPosition({10, 0, 0});
  // The earlier move still has 0.5 s left and also writes x during the next step; the expected 600
  // needs this later tween to write after it. A further 0.25 s is half of the duration, giving
  // (600 + 10) / 2 = 305.
  Tweens::LocalMoveX(tr, 600, 0.5f).From().SetDelay(0.5f).SetEase(Ease::Linear);
  EXPECT_NEAR(X(), 600, 1e-4);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 600, 1e-4);
  Tweens::Step(0.25f);
  EXPECT_NEAR(X(), 305, 1e-4);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 10, 1e-4);

  // From with a value, on a value tween (as a fade from 0 would).
  float alpha = 0.8f;
  // From(0) sets the start and the current 0.8 becomes the end, so the 0.3 passed to To plays no
  // part: halfway is 0.4.
  Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.3f, 1).From(0.0f).SetEase(Ease::Linear);
  EXPECT_EQ(alpha, 0.0f);
  Tweens::Step(0.5f);
  EXPECT_NEAR(alpha, 0.4f, 1e-5);
  Tweens::Step(0.5f);
  EXPECT_NEAR(alpha, 0.8f, 1e-5);

  // From on one axis of a scale sets only that axis.
  tr->SetLocalScale({1, 1, 1});
  Tweens::ScaleY(tr, 3, 1).From(0.0f);
  EXPECT_EQ(tr->localScale(), Vec3(1, 0, 1));
}

TEST_F(TweenTest, RelativeEnds) {
  tr->SetLocalPosition({5, 20, 0});
  Tweens::LocalMoveY(tr, 150, 1).SetRelative();
  Tweens::Step(1);
  EXPECT_EQ(tr->localPosition(), Vec3(5, 170, 0));
  // Relative + From: starts at current + value, ends at current.
  Tweens::LocalMoveX(tr, -30, 1).SetRelative().From().SetEase(Ease::Linear);
  EXPECT_NEAR(X(), -25, 1e-4);
  Tweens::Step(1);
  EXPECT_NEAR(X(), 5, 1e-4);
}

TEST_F(TweenTest, RotationModes) {
  struct Case { const char* name; Vec3 start, target; RotateMode mode; Vec3 half, end; };
  // Shortest takes the smaller arc: 350 to 10 goes 20 degrees up through 0, and 30 to -90 goes 120
  // down, passing -30, which reads as 330. Beyond360 keeps the full turn that Shortest would see
  // as no change. LocalAxisAdd treats the target as an amount, so 30 plus half of 90 is 75.
  const Case cases[] = {
      {"plain", {0, 0, 0}, {0, 0, 90}, RotateMode::Shortest, {0, 0, 45}, {0, 0, 90}},
      {"across zero up", {0, 0, 350}, {0, 0, 10}, RotateMode::Shortest, {0, 0, 0}, {0, 0, 10}},
      {"across zero down", {0, 0, 10}, {0, 0, 350}, RotateMode::Shortest, {0, 0, 0}, {0, 0, 350}},
      {"negative target", {0, 0, 30}, {0, 0, -90}, RotateMode::Shortest, {0, 0, 330}, {0, 0, 270}},
      // Half turns always go the positive way.
      {"half turn", {0, 0, 0}, {0, 0, 180}, RotateMode::Shortest, {0, 0, 90}, {0, 0, 180}},
      {"half turn negative", {0, 0, 0}, {0, 0, -180}, RotateMode::Shortest, {0, 0, 90}, {0, 0, 180}},
      {"half turn back", {0, 0, 180}, {0, 0, 0}, RotateMode::Shortest, {0, 0, 270}, {0, 0, 0}},
      {"card flip y", {0, 0, 0}, {0, 90, 0}, RotateMode::Shortest, {0, 45, 0}, {0, 90, 0}},
      {"full turn", {0, 0, 0}, {0, 0, 360}, RotateMode::Beyond360, {0, 0, 180}, {0, 0, 0}},
      {"local add", {0, 0, 30}, {0, 0, 90}, RotateMode::LocalAxisAdd, {0, 0, 75}, {0, 0, 120}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    tr->SetLocalEulerAngles(c.start);
    Tweens::LocalRotate(tr, c.target, 1, c.mode).SetEase(Ease::Linear);
    for (auto [step, want] : {std::pair{0.5f, c.half}, std::pair{0.5f, c.end}}) {
      Tweens::Step(step);
      Vec3 e = tr->localEulerAngles();
      // Angles are compared by their difference, so 0 and 360, or -90 and 270, count as equal
      // however the transform reports them.
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fabs(DeltaAngle(e[i], want[i])), 0, 1e-2) << "axis " << i;
    }
  }
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndEndsAtOrigin) {
  auto run = [&](uint64_t seed, std::vector<Vec3>* trace) {
    // The seed is set before the tween is made, so that the random numbers the shake draws repeat
    // from run to run.
    Random::Seed(seed);
    tr->SetLocalPosition({100, 200, 5});
    Tweens::ShakePosition(tr, 1, Vec3{30, 10, 0}, 10, 90, true).SetEase(Ease::Linear);
    float early = 0, late = 0;
    for (int i = 0; i < 60; ++i) {
      Tweens::Step(1.0f / 60);
      Vec3 off = tr->localPosition() - Vec3{100, 200, 5};
      if (trace) trace->push_back(off);
      EXPECT_LE(std::fabs(off.x), 30 + 1e-3f);
      EXPECT_LE(std::fabs(off.y), 10 + 1e-3f);
      EXPECT_EQ(off.z, 0.0f);
      // The peaks of the first and last quarter second are compared: the last must be under half
      // of the first, which shows the fading.
      if (i < 15) early = std::max(early, off.Length());
      if (i >= 45) late = std::max(late, off.Length());
    }
    EXPECT_GT(early, 10.0f);
    EXPECT_LT(late, early * 0.5f);
    // Exact equality, so that repeated shakes cannot slowly push an object away from its place.
    EXPECT_EQ(tr->localPosition().x, 100.0f);  // exactly home
    EXPECT_EQ(tr->localPosition().y, 200.0f);
  };
  std::vector<Vec3> a, b;
  run(7, &a);
  run(7, &b);
  EXPECT_EQ(a, b);  // deterministic for a seed

  // Rotation shake around z, endless yoyo, killed and reset by hand (as the tip hint does).
  tr->SetLocalEulerAngles({0, 0, 20});
  Tween s = Tweens::ShakeRotation(tr, 0.5f, 30, 10, 90, true).SetLoops(-1, LoopType::Yoyo);
  float maxDev = 0;
  // 90 steps are 1.5 s, three loops of the 0.5 s shake, so the limits also hold across loop ends.
  for (int i = 0; i < 90; ++i) {
    Tweens::Step(1.0f / 60);
    Vec3 e = tr->localEulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    maxDev = std::max(maxDev, std::fabs(DeltaAngle(20, e.z)));
  }
  EXPECT_GT(maxDev, 5.0f);
  EXPECT_LE(maxDev, 30.01f);
  EXPECT_TRUE(s.IsActive());
  // An endless tween has no last loop to wait for; Complete() still ends it and leaves z at its
  // start of 20.
  s.Complete();
  EXPECT_FALSE(s.IsActive());
  EXPECT_NEAR(tr->localEulerAngles().z, 20, 1e-3);
}

TEST_F(TweenTest, PunchReturnsToStart) {
  tr->SetLocalScale({1, 1, 1});
  Tweens::PunchScale(tr, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f).SetEase(Ease::Linear);
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    Tweens::Step(1.0f / 60);
    peak = std::max(peak, tr->localScale().x);
  }
  EXPECT_GT(peak, 1.2f);
  EXPECT_EQ(tr->localScale(), Vec3(1, 1, 1));
}

TEST_F(TweenTest, PathsAtConstantSpeed) {
  // The current position is the implied first point, so the path is 200 long and is covered at 100
  // per second: the corner at 1 s, halfway up at 1.5 s.
  Tweens::LocalPath(tr, {{100, 0, 0}, {100, 100, 0}}, 2, PathType::Linear).SetEase(Ease::Linear);
  Tweens::Step(1);
  EXPECT_EQ(tr->localPosition(), Vec3(100, 0, 0));
  Tweens::Step(0.5f);
  EXPECT_EQ(tr->localPosition(), Vec3(100, 50, 0));
  Tweens::Step(0.5f);
  EXPECT_EQ(tr->localPosition(), Vec3(100, 100, 0));

  // A smooth path passes through its points and ends on the last.
  tr->SetLocalPosition({});
  bool passed = false;
  Tweens::LocalPath(tr, {{50, 50, 0}, {100, 0, 0}}, 1, PathType::CatmullRom, 20).SetEase(Ease::Linear).OnUpdate([&] {
    // The path is at least 141 long, so a step moves more than 2.3 units and may jump over the
    // point itself; a radius of 2 allows for that.
    if (Vec3::Distance(tr->localPosition(), {50, 50, 0}) < 2) passed = true;
  });
  for (int i = 0; i < 70; ++i) Tweens::Step(1.0f / 60);
  EXPECT_TRUE(passed);
  EXPECT_EQ(tr->localPosition(), Vec3(100, 0, 0));
}

TEST_F(TweenTest, SequenceTiming) {
  RectTransform* rt = GameObject::Create("r")->rectTransform();
  rt->sizeDelta = {100, 20};
  std::vector<std::string> log;
  // Append places an item at the current end, Join starts it with the item appended last, and
  // Insert uses an absolute time without moving the end. That gives growing from 1 to 1.5 s,
  // shrinking from 1.5 to 2.5 s, x from 1.5 to 2 s, y from 0.2 to 0.4 s and the callback at 2.5 s.
  Sequence s = Tweens::NewSequence()
                   .AppendInterval(1)
                   .Append(Tweens::Size(rt, {100, 108}, 0.5f).SetEase(Ease::Linear))
                   .Append(Tweens::Size(rt, {100, 20}, 1).SetEase(Ease::Linear))
                   .Join(Tweens::LocalMoveX(tr, 10, 0.5f).SetEase(Ease::Linear))
                   .Insert(0.2f, Tweens::LocalMoveY(tr, 4, 0.2f).SetEase(Ease::Linear))
                   .AppendCallback([&] { log.push_back("cb"); });
  s.OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  struct Check { float t, h, x, y; };
  // At 1.75 s the height is a quarter of the way down from 108 to 20, so 108 - 22 = 86, and x is
  // halfway at 5.
  const Check checks[] = {{0.3f, 20, 0, 2}, {1.25f, 64, 0, 4}, {1.5f, 108, 0, 4}, {1.75f, 86, 5, 4}, {2.4f, 28.8f, 10, 4}};
  float now = 0;
  for (auto& c : checks) {
    Tweens::Step(c.t - now);
    now = c.t;
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(rt->sizeDelta.y, c.h, 1e-3);
    EXPECT_NEAR(X(), c.x, 1e-3);
    EXPECT_NEAR(tr->localPosition().y, c.y, 1e-3);
    EXPECT_TRUE(log.empty());
  }
  Tweens::Step(0.2f);
  // A callback at the very end of the sequence runs before the sequence's own OnComplete.
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "done"}));
  EXPECT_NEAR(rt->sizeDelta.y, 20, 1e-4);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceRestartLoopsRewindItems) {
  int calls = 0;
  Sequence s = Tweens::NewSequence()
                   .Append(Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear))
                   .Append(Tweens::LocalMoveX(tr, 20, 1).SetEase(Ease::Linear))
                   .InsertCallback(0, [&] { ++calls; });
  s.SetLoops(2);
  Tweens::Step(1.5f);
  EXPECT_NEAR(X(), 15, 1e-3);
  // 2.5 s is 0.5 s into the second loop. x is 5 because the loop takes the items back to their
  // first starts; going on from 20 would give another value. The callback at time 0 runs once per
  // loop.
  Tweens::Step(1.0f);  // into the second loop
  EXPECT_NEAR(X(), 5, 1e-3);
  EXPECT_EQ(calls, 2);
  Tweens::Step(2);
  EXPECT_NEAR(X(), 20, 1e-3);
  EXPECT_FALSE(s.IsActive());

  // Killing a sequence kills what it holds; a held tween ignores its own controls.
  tr->SetLocalPosition({});
  Tween inner = Tweens::LocalMoveX(tr, 10, 1);
  Sequence k = Tweens::NewSequence().Append(inner);
  // Once appended, a tween is controlled by its sequence, so this has no effect and only k.Kill()
  // ends it.
  inner.Kill();
  EXPECT_TRUE(inner.IsActive());
  k.Kill();
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
  GameObject* other = GameObject::Create("o", nullptr, false);
  Time::timeScale = 0.5f;
  Tweens::LocalMoveX(tr, 100, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(other->transform(), 100, 1).SetEase(Ease::Linear).SetUpdate(true);
  // Five frames of 0.1 s are 0.5 s of real time but 0.25 s of scaled time. SetUpdate(true) makes
  // the second tween follow the former, so it gets twice as far.
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_NEAR(X(), 25, 1e-3);
  EXPECT_NEAR(other->transform()->localPosition().x, 50, 1e-3);
  // timeScale is static and outlives this test's objects, so it is put back by hand.
  Time::timeScale = 1;
}

TEST_F(TweenTest, PausePlayRestartGoto) {
  Tween t = Tweens::LocalMoveX(tr, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Tweens::Step(1);
  EXPECT_NEAR(X(), 5, 1e-4);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Tweens::Step(1);
  EXPECT_NEAR(X(), 5, 1e-4);
  t.Play();
  Tweens::Step(0.25f);
  EXPECT_NEAR(X(), 7.5f, 1e-4);
  t.Restart();  // back to the start at once, and the delay is waited again
  EXPECT_NEAR(X(), 0, 1e-4);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 0, 1e-4);
  Tweens::Step(0.5f);
  EXPECT_NEAR(X(), 5, 1e-4);
  // Goto counts from the end of the delay, so 0.9 s gives x = 9, and it leaves the tween paused.
  t.Goto(0.9f);
  EXPECT_NEAR(X(), 9, 1e-4);
  EXPECT_FALSE(t.IsPlaying());
  // A tween that is already paused is still counted.
  EXPECT_EQ(Tweens::Pause(tr), 1);
  EXPECT_EQ(Tweens::Play(tr), 1);
  Tweens::Step(0.1f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_NEAR(X(), 10, 1e-4);
}

TEST_F(TweenTest, FrameLoopDrivesTweensAndResetClearsThem) {
  int completes = 0;
  Tweens::LocalMoveX(tr, 10, 0.25f).OnComplete([&] { ++completes; });
  for (int i = 0; i < 14; ++i) Frame();
  EXPECT_EQ(completes, 0);
  Frame();
  EXPECT_EQ(completes, 1);  // 15 frames at 60 fps
  Tween u = Tweens::LocalMoveX(tr, 0, 1);
  // Resetting the world ends its tweens too, and the old handle can still be asked about it.
  World::Get().Reset();
  EXPECT_FALSE(u.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
