/*
 * Follows both kinds of singleton from first access to disposal. The plain one is created by
 * instance() and stays empty once disposed. The component one first adopts an object already in
 * the scene, otherwise makes its own, removes later duplicates and may survive a scene change.
 * Static counters record how often the init and destroy hooks ran, and removals are checked after
 * a stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/framework/core/Singleton.h"

namespace {

// Nothing resets these two, so their exact values hold for a single test in a single run.
int gPlainInits = 0, gPlainDestroys = 0;
struct PlainService : Singleton<PlainService> {
  void OnSingletonInit() override { ++gPlainInits; }
  void OnSingletonDestroy() override { ++gPlainDestroys; }
};

TEST(SingletonTest, PlainSingletonOnceThenEmptyAfterDispose) {
  PlainService* a = PlainService::instance();
  EXPECT_EQ(PlainService::instance(), a);
  EXPECT_EQ(gPlainInits, 1);
  a->Dispose();
  EXPECT_EQ(gPlainDestroys, 1);
  EXPECT_EQ(PlainService::instance(), nullptr);
  EXPECT_EQ(gPlainInits, 1);
}

int gInits = 0, gDestroys = 0;
class ServiceA : public MonoSingleton<ServiceA> {
  ZN_COMPONENT(ServiceA, MonoSingleton<ServiceA>)
 public:
  void OnSingletonInit() override {
    MonoSingleton::OnSingletonInit();
    ++gInits;
  }
  void OnSingletonDestroy() override { ++gDestroys; }
};
ZN_REGISTER(ServiceA)

class SceneBound : public MonoSingleton<SceneBound> {
  ZN_COMPONENT(SceneBound, MonoSingleton<SceneBound>)
 public:
  // Ties the instance to its scene, so loading another scene destroys it.
  bool isDontDestory() const override { return false; }
};
ZN_REGISTER(SceneBound)

class MonoSingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    // Zeroed after the world reset, since destroying a leftover instance could still raise
    // gDestroys.
    gInits = gDestroys = 0;
  }
  void TearDown() override { zn::World::Get().Reset(); }
  void Frame() { zn::World::Get().Step(1.f / 60, 1.0 / 60); }
};

TEST_F(MonoSingletonTest, AdoptsTheComponentInTheScene) {
  auto* go = zn::GameObject::Create("Existing");
  // Placed before the first instance() call, which then finds this component and still runs its
  // init hook once.
  auto* placed = go->AddComponent<ServiceA>();
  EXPECT_EQ(ServiceA::instance(), placed);
  EXPECT_EQ(gInits, 1);
  int roots = 0;
  zn::World::Get().ForEachRoot([&](zn::GameObject*) { ++roots; });
  EXPECT_EQ(roots, 1) << "no _Singleton object was made";
}

TEST_F(MonoSingletonTest, CreatesOneNamedObjectAndDestroysDuplicates) {
  ServiceA* a = ServiceA::instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->gameObject()->name(), "ServiceA_Singleton");
  EXPECT_EQ(ServiceA::instance(), a);
  EXPECT_EQ(gInits, 1);

  auto* dupGo = zn::GameObject::Create("Dup");
  dupGo->AddComponent<ServiceA>();
  // The duplicate is gone by the end of this frame.
  Frame();
  EXPECT_EQ(ServiceA::instance(), a);
  // The count is 0 and not 1 because the surviving singleton does not live in the active scene.
  EXPECT_EQ(zn::World::Get().activeScene()->roots().size(), 0u) << "the duplicate's object is gone";
  // A duplicate's removal must not run the destroy hook, or it would shut down the service still
  // in use.
  EXPECT_EQ(gDestroys, 0);
  EXPECT_EQ(gInits, 1);
}

TEST_F(MonoSingletonTest, SceneChangeKeepsOnlyPersistentInstances) {
  ServiceA* a = ServiceA::instance();
  SceneBound* b = SceneBound::instance();
  ASSERT_TRUE(a && b);
  zn::World::Get().LoadScene("Next");
  EXPECT_EQ(ServiceA::instance(), a);
  // HasInstance only looks, while instance() could create, so it is asked first.
  EXPECT_FALSE(SceneBound::HasInstance());
  EXPECT_EQ(SceneBound::instance(), nullptr) << "resolved once: not recreated";
  a->Dispose();
  Frame();
  EXPECT_EQ(gDestroys, 1);
  EXPECT_EQ(ServiceA::instance(), nullptr);
}

}  // namespace
