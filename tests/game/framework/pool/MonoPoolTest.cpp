/*
 * Exercises the pool for game-object components through its per-type singletons: an item is popped
 * as a copy of a template, goes back under an inactive root object, and comes out again as the
 * same object. The fixture resets the world around each test and makes a fresh template, because
 * the tests count on no pool being left over from the one before. Destruction is deferred, so the
 * tests also check what happens between marking an object and flushing it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/framework/pool/MonoPool.h"

namespace {

class Ball : public MonoRecycleItem<Ball> {
  ZN_COMPONENT(Ball, MonoRecycleItem<Ball>)
 public:
  // Goes up on new and reused items alike, so two pops of one object give 2.
  int shown = 0;
  void OnShow() override { ++shown; }
};
ZN_REGISTER(Ball)

class MonoPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    ballTemplate = zn::GameObject::Create("Ball");
    ballTemplate->AddComponent<Ball>();
  }
  void TearDown() override { zn::World::Get().Reset(); }
  zn::GameObject* ballTemplate = nullptr;
};

TEST_F(MonoPoolTest, PopRenamesAndPushParksUnderTheRoot) {
  zn::Ref<Ball> a = PoolHelper::Pop<Ball>(ballTemplate);
  ASSERT_TRUE(a);
  EXPECT_NE(a->gameObject(), ballTemplate);
  EXPECT_EQ(a->gameObject()->name(), "Ball");
  EXPECT_FALSE(a->isRecycled());

  a->ReturnToPool();
  zn::GameObject* root = MonoPool<Ball>::instance()->poolRoot();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), "MonoPool<Ball>_Singleton");
  EXPECT_EQ(a->gameObject()->parent(), root);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->isRecycled());
  // Looked up by the template's name, which the popped copy also carries.
  EXPECT_EQ(MonoPool<Ball>::instance()->PoolOf("Ball")->CachedCount(), 1);

  // The chain is item, pool root, manager. The manager sits in the persistent scene, so parked
  // items do not belong to the active one.
  zn::GameObject* manager = root->parent();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(manager->GetComponent<MonoPoolManager>(), nullptr);
  EXPECT_FALSE(manager->activeSelf());
  EXPECT_EQ(manager->scene(), zn::World::Get().persistentScene());

  zn::Ref<Ball> b = MonoPool<Ball>::instance()->Pop(ballTemplate);
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->shown, 2);
  EXPECT_FALSE(b->isRecycled());
  EXPECT_EQ(b->gameObject()->name(), "Ball");
}

TEST_F(MonoPoolTest, FullPoolStillParksAndDestroyedItemsAreSkipped) {
  auto* pool = MonoPool<Ball>::instance();
  // The last argument is the cap: with 1, pushing a fills the pool and b finds no room.
  zn::Ref<Ball> a = pool->Pop(ballTemplate, 1, 1);
  zn::Ref<Ball> b = pool->Pop(ballTemplate, 1, 1);
  EXPECT_TRUE(pool->Push(a));
  EXPECT_TRUE(pool->Push(b)) << "the scene pool answers true even when full";
  EXPECT_EQ(pool->PoolOf("Ball")->CachedCount(), 1);
  // b is parked and switched off like a, but was not cached, so its recycled flag stays false.
  EXPECT_FALSE(b->isRecycled());
  EXPECT_EQ(b->gameObject()->parent(), pool->poolRoot());
  EXPECT_FALSE(b->gameObject()->activeSelf());

  zn::GameObject::Destroy(a->gameObject());  // still readable until the frame ends
  zn::Ref<Ball> c = pool->Pop(ballTemplate, 1, 1);
  ASSERT_TRUE(c);
  EXPECT_NE(c, a) << "an item on its way out is not handed out again";
}

TEST_F(MonoPoolTest, DestoryRemovesCachedItemsAndTheRoot) {
  auto* pool = MonoPool<Ball>::instance();
  zn::Ref<Ball> a = pool->Pop(ballTemplate);
  pool->Push(a);
  // Taken before Destory, since the root is reached through the pool.
  zn::Ref<zn::GameObject> root(pool->poolRoot());
  pool->Destory();
  EXPECT_FALSE(MonoPool<Ball>::HasInstance());
  // Destroyed objects stay readable until this flush; after it the references test false.
  zn::World::Get().FlushDestroyed();
  EXPECT_FALSE(a);
  EXPECT_FALSE(root);
  EXPECT_TRUE(ballTemplate->GetComponent<Ball>()) << "the template stays";
}

TEST_F(MonoPoolTest, ParameterlessPopAndPlainItems) {
  EXPECT_FALSE(MonoPool<Ball>::instance()->Pop()) << "nothing when no pool exists";
  zn::Ref<Ball> a = MonoPool<Ball>::instance()->Pop(ballTemplate);
  a->ReturnToPool();
  EXPECT_EQ(MonoPool<Ball>::instance()->Pop(), a);

  zn::GameObject* plain = zn::GameObject::Create("Mark");
  plain->AddComponent<MonoRecycleItem<>>();
  zn::Ref<MonoRecycleItem<>> m = PoolHelper::Pop<MonoRecycleItem<>>(plain);
  ASSERT_TRUE(m);
  m->ReturnToPool();
  EXPECT_TRUE(m->isRecycled());
  EXPECT_EQ(m->gameObject()->parent(), MonoPool<MonoRecycleItem<>>::instance()->poolRoot());
}

TEST_F(MonoPoolTest, ManagerForwardsSceneUnloads) {
  std::vector<std::string> unloaded;
  zn::Callback<const std::string&> cb =
      zn::Callback<const std::string&>::Keyed(this, 1, [&](const std::string& n) { unloaded.push_back(n); });
  MonoPoolManager::instance()->Register(cb);
  // Read before loading, because the callback is given the name of the scene being left, not
  // "Next".
  std::string first = zn::World::Get().activeScene()->name();
  zn::World::Get().LoadScene("Next");
  MonoPoolManager::instance()->UnRegister(cb);
  zn::World::Get().LoadScene("Third");
  EXPECT_EQ(unloaded, std::vector<std::string>{first});
}

}  // namespace
