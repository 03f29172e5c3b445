/*
 * Drives scene switching and the blind transition on simulated time, so waits of seconds run at
 * once. The scene tests swap in a loader whose duration they choose, then step the world frame by
 * frame and compare when the new scene is activated with the minimum wait and the load time. The
 * transition tests step the tweens directly and look at slat angles just before and after the
 * expected end. Helper, loader record and screen size are shared state, so each fixture puts them
 * back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/tween/Tween.h"
#include "game/framework/scene/SceneHelper.h"
#include "game/framework/scene/Transition.h"

namespace {

// A scene that takes loadSeconds of real time to load.
struct TimedLoader : SceneLoader {
  // Static because the helper makes its own loader through makeLoader, leaving the tests no
  // instance to set up or inspect.
  static inline double loadSeconds = 0.3;
  static inline std::vector<std::string> activated;
  double began = 0;
  std::string name;
  void Begin(const std::string& n) override { name = n; began = zn::Time::realtimeSinceStartup; }
  float progress() override {
    // 0.9 stands for loaded but not yet shown. The switch itself happens in Activate, so a
    // finished load can be held back.
    return zn::Time::realtimeSinceStartup - began >= loadSeconds ? 0.9f : 0.5f;
  }
  void Activate() override {
    zn::World::Get().LoadScene(name);
    activated.push_back(name);
  }
};

class SceneHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    SceneHelper::makeLoader = [] { return std::make_unique<TimedLoader>(); };
    TimedLoader::activated.clear();
    TimedLoader::loadSeconds = 0.3;
  }
  void TearDown() override {
    // Drops the test loader, since makeLoader is static and would otherwise stay in use after
    // these tests.
    SceneHelper::makeLoader = nullptr;
    zn::World::Get().Reset();
    SceneHelper::instance()->beforeSceneChange.Clear();  // the helper lives for the process
    SceneHelper::instance()->afterSceneChange.Clear();
  }
  static void Frames(int n) {
    // Each frame advances time by 0.1 s, so Frames(10) is one second.
    for (int i = 0; i < n; ++i) zn::World::Get().Step(0.1f, 0.1);
  }
};

TEST_F(SceneHelperTest, HoldsTheNewSceneBackUntilTheMinimumTime) {
  SceneHelper* h = SceneHelper::instance();
  std::vector<std::string> log;
  h->beforeSceneChange.Add([&](const std::string& from, const std::string& to) { log.push_back("before " + from + ">" + to); });
  h->afterSceneChange.Add([&](const std::string& from, const std::string& to) { log.push_back("after " + from + ">" + to); });
  double called = zn::Time::realtimeSinceStartup;
  h->LoadScene("Home", 2, [&] { log.push_back("start"); }, [&] { log.push_back("end"); }, zn::Routine());
  EXPECT_TRUE(h->isLoading());
  EXPECT_EQ(log, (std::vector<std::string>{"before Main>Home", "start"}));  // the task starts at once
  h->LoadScene("Other", 0, nullptr, nullptr, zn::Routine());  // ignored while loading
  double activatedAt = -1;
  // Stops after 40 frames, or 4 s, so a switch that never comes leaves activatedAt at -1 and fails
  // the check below instead of hanging.
  for (int i = 0; i < 40 && activatedAt < 0; ++i) {
    Frames(1);
    if (!TimedLoader::activated.empty()) activatedAt = zn::Time::realtimeSinceStartup;
  }
  // The load is ready after 0.3 s, but the minimum of 2 s decides. The tolerance is a little over
  // one 0.1 s frame, the precision with which the loop can see the switch.
  EXPECT_NEAR(activatedAt - called, 2.0, 0.11);
  EXPECT_EQ(TimedLoader::activated, std::vector<std::string>{"Home"});
  EXPECT_EQ(SceneHelper::currentSceneName(), "Home");
  EXPECT_EQ(h->lastSceneName, "Main");
  // Gives the helper time to finish after the activation: the "after" event and the end callback
  // come before isLoading turns false.
  Frames(2);
  EXPECT_FALSE(h->isLoading());
  EXPECT_EQ(log, (std::vector<std::string>{"before Main>Home", "start", "after Main>Home", "end"}));
}

TEST_F(SceneHelperTest, ASlowLoadOutlastsTheMinimumTime) {
  TimedLoader::loadSeconds = 1.0;
  double called = zn::Time::realtimeSinceStartup;
  SceneHelper::instance()->LoadScene("Slow", 0.2f, nullptr, nullptr, zn::Routine());
  double at = -1;
  for (int i = 0; i < 30 && at < 0; ++i) {
    Frames(1);
    if (!TimedLoader::activated.empty()) at = zn::Time::realtimeSinceStartup;
  }
  // Here the 1.0 s load outweighs the 0.2 s minimum; the tolerance allows two frames.
  EXPECT_NEAR(at - called, 1.0, 0.21);
}

TEST_F(SceneHelperTest, ContinuationWaitStartsWhenTheCallerIsReady) {
  SceneHelper* h = SceneHelper::instance();
  SceneHelper::Continuation proceed;
  bool before = false;
  h->beforeSceneChange.Add([&](const std::string&, const std::string&) { before = true; });
  h->LoadScene("Next", 0, nullptr, nullptr, [&](SceneHelper::Continuation c) { proceed = std::move(c); });
  // One second would be ample for the 0.3 s load, so the empty record shows that the switch is
  // waiting for proceed.
  Frames(10);
  EXPECT_FALSE(before);
  EXPECT_TRUE(TimedLoader::activated.empty());
  h->LoadScene("Other", 0, nullptr, nullptr, zn::Routine());  // still ignored
  proceed();
  proceed();  // a second call does nothing
  EXPECT_TRUE(before);
  Frames(10);
  EXPECT_EQ(TimedLoader::activated, std::vector<std::string>{"Next"});
}

TEST_F(SceneHelperTest, SplashMovesOnAfterItsTime) {
  zn::GameObject::Create("Start")->AddComponent<Splash>();
  Frames(19);  // 1.9 s
  EXPECT_FALSE(SceneHelper::instance()->isLoading());
  Frames(2);
  EXPECT_TRUE(SceneHelper::instance()->isLoading());  // switching after 2 s
  Frames(10);
  EXPECT_EQ(TimedLoader::activated, std::vector<std::string>{"Home"});
}

class BlindTransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    // The slat count and length checked below follow from this size: the diagonal of 750 by 1334
    // is about 1530.4.
    zn::Camera::main()->SetScreen(750, 1334);
  }
  void TearDown() override {
    zn::World::Get().Reset();
    zn::Camera::main()->SetScreen(450, 800);
  }
};

TEST_F(BlindTransitionTest, SetUpBuildsTiltedSlatsCoveringTheDiagonal) {
  BlindTransition* b = BlindTransition::instance();
  EXPECT_EQ(b, BlindTransition::instance());
  EXPECT_EQ(b->gameObject()->name(), "BlindTransition");
  EXPECT_FALSE(b->gameObject()->activeSelf());
  ASSERT_EQ(b->cellList.size(), 13u);  // ceil(1530.4 / 120)
  EXPECT_EQ(b->cellList[12]->gameObject()->name(), "Cell12");
  // 13 slats of 120 span 1560, centred on the container. The first centre is therefore half a slat
  // in from -780, at -720.
  EXPECT_NEAR(b->cellList[0]->rectTransform()->anchoredPosition().x, 60 - 780, 1e-3f);
  // Each slat is as long as the screen diagonal, so the 30 degree tilt leaves no corner bare.
  EXPECT_NEAR(b->cellList[0]->rectTransform()->sizeDelta.y, 1530.4f, 0.1f);
  EXPECT_EQ(b->cellList[0]->color(), zn::Color::Black());
  EXPECT_NEAR(b->container->localEulerAngles().z, 30, 1e-3f);
  EXPECT_EQ(b->container->sizeDelta, zn::Vec2(750, 1334));
}

TEST_F(BlindTransitionTest, EnterCoversThenExitReveals) {
  BlindTransition* b = BlindTransition::instance();
  int entered = 0, exited = 0;
  b->onEnterCallback = [&](TransitionBase* t) { EXPECT_EQ(t, b); ++entered; };
  b->onExitCallback = [&](TransitionBase*) { ++exited; };
  b->Enter();
  EXPECT_TRUE(b->gameObject()->activeSelf());
  // At 90 degrees a slat is edge-on and hides nothing; at 0 it faces the camera and covers its
  // strip.
  EXPECT_NEAR(b->cellList[0]->transform()->localEulerAngles().y, 90, 1e-2f);
  // The last slat ends at 0.24 + 0.5 = 0.74 s, so 0.73 falls just short of it and the next step,
  // to 0.75, just past it.
  zn::Tweens::Step(0.73f);  // the last slat starts at 0.24 s and takes 0.5 s
  EXPECT_EQ(entered, 0);
  zn::Tweens::Step(0.02f);
  EXPECT_EQ(entered, 1);
  EXPECT_NEAR(b->cellList[12]->transform()->localEulerAngles().y, 0, 1e-2f);
  b->Exit();
  zn::Tweens::Step(0.1f);
  EXPECT_GT(b->cellList[12]->transform()->localEulerAngles().y, 10);  // the last slat goes first
  EXPECT_NEAR(b->cellList[0]->transform()->localEulerAngles().y, 0, 1e-2f);
  // Brings the exit to 0.8 s, past the same 0.74 s total, after which the object is switched off.
  zn::Tweens::Step(0.7f);
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
}

TEST_F(BlindTransitionTest, DestroyStopsTheAnimationAndDropsCallbacks) {
  BlindTransition* b = BlindTransition::instance();
  int entered = 0;
  b->onEnterCallback = [&](TransitionBase*) { ++entered; };
  b->Enter();
  b->Dispose();
  // A frame passes after Dispose, then the tweens move by a full second. An enter takes 0.74 s, so
  // an animation still running would have called back.
  zn::World::Get().Step(1.0f / 60, 1.0 / 60);
  zn::Tweens::Step(1.0f);
  EXPECT_EQ(entered, 0);
  EXPECT_NE(BlindTransition::instance(), nullptr);  // a new one is made on demand
}

}  // namespace
