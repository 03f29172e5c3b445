/*
 * Covers the plain object pool and its shared singleton form: handing out, taking back, refusing
 * when full, and starting again after being destroyed. Items carry a recycled flag that the pool
 * sets on a successful return and clears on a pop, which is how a double return is caught.
 */
#include <gtest/gtest.h>

#include "game/framework/pool/Pool.h"

namespace {

struct Item : SimpleRecycleItem<Item> {
  int shown = 0;
  int recycled = 0;
  void OnShow() override { ++shown; }
  void OnRecycle() override { ++recycled; }
};

TEST(PoolTest, PopPushReuseAndDoubleReturn) {
  Pool<std::shared_ptr<Item>> pool;
  auto a = pool.Pop();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->shown, 1);
  EXPECT_FALSE(a->isRecycled());
  EXPECT_TRUE(pool.Push(a));
  EXPECT_TRUE(a->isRecycled());
  EXPECT_FALSE(pool.Push(a)) << "a second return is ignored";
  EXPECT_EQ(pool.CachedCount(), 1);
  auto b = pool.Pop();
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->shown, 2);
  EXPECT_FALSE(b->isRecycled());
  EXPECT_FALSE(pool.Push(nullptr));
}

TEST(PoolTest, FullPoolRefusesAndFirstInitWins) {
  Pool<std::shared_ptr<Item>> pool;
  int made = 0;
  pool.Init([&] { ++made; return std::make_shared<Item>(); }, 10, 50);
  pool.Init(1, 2);
  EXPECT_EQ(pool.MaxPoolSize(), 50);
  std::vector<std::shared_ptr<Item>> items;
  // All 51 are held at once, so none can be reused and the factory runs 51 times. Returning 50
  // fills the pool, and items[50] is refused.
  for (int i = 0; i < 51; ++i) items.push_back(pool.Pop());
  EXPECT_EQ(made, 51);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(pool.Push(items[size_t(i)]));
  EXPECT_FALSE(pool.Push(items[50]));
  EXPECT_EQ(pool.CachedCount(), 50);
  EXPECT_FALSE(items[50]->isRecycled());
  EXPECT_EQ(items[50]->recycled, 1) << "a refused item is still told it was recycled";
}

struct Pooled : SimpleRecycleItem<Pooled> {};

TEST(PoolTest, SimplePoolThroughHelperAndReturnToPool) {
  auto a = PoolHelper::Pop<Pooled>();
  a->ReturnToPool();
  EXPECT_TRUE(a->isRecycled());
  // The pool already exists with the default cap, so 3 and 4 have no effect here.
  auto b = PoolHelper::Pop<Pooled>(3, 4);
  EXPECT_EQ(a, b);
  EXPECT_EQ(SimplePool<Pooled>::instance()->MaxPoolSize(), PoolHelper::DEFAULT_MAX_POOL_SIZE);
  SimplePool<Pooled>::instance()->Destory();
  auto c = PoolHelper::Pop<Pooled>(1, 2);
  EXPECT_EQ(SimplePool<Pooled>::instance()->MaxPoolSize(), 2) << "a destroyed pool starts afresh";
}

}  // namespace
