/*
 * Plays the pooled HUD marks, the toast and the waiting panel on simulated time, checking when
 * they appear, hide and go back to their pool. The fixture builds a fresh world with the real
 * resources, one object pool and a small level to hang marks on. Marks come from the pool for
 * their tag and return to it after a delay, so a test shows one, steps the frames and looks at its
 * active flag and at the pool's lists. No real time passes, which keeps the time limits exact to
 * the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/app/AppSetting.h"
#include "game/data/UserModel.h"
#include "game/interaction/SceneObjectPool.h"
#include "game/ui/UtilsHud.h"
#include "engine/render/Image.h"

namespace zn::test {
namespace {

class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    Tweens::Install();
    AppSetting::debug = true;
    // The marks are drawn from this pool object, so it must exist before a test calls GetPool or
    // shows a mark.
    Instantiate(Resources::LoadTemplate("PopUp/Hud/SceneObjectPool"));
    level = GameObject::Create("Level");
    // ContentBG is the first child and Other the second; the tap mark test relies on this order
    // when it expects sibling index 1, just above the background.
    GameObject::Create("ContentBG", level);
    GameObject::Create("Other", level);
  }
  void TearDown() override {
    World::Get().Reset();
    AppSetting::ResetToDefaults();
  }
  static void Seconds(float s) {
    // Rounds to the nearest whole frame at 60 per second: 0.95 s gives 57 steps and 0.35 s gives
    // 21. Plain truncation could lose a frame to float error.
    for (int i = 0, n = int(s * 60 + 0.5f); i < n; ++i) World::Get().Step(1.f / 60, 1.0 / 60);
  }
  static SceneObjectPoolSingle* Pool(const char* tag) { return SceneObjectPool::GetPool(tag); }
  GameObject* level = nullptr;
};

TEST_F(HudTest, PoolNamesCopiesCachesOnceAndRefusesStrangers) {
  SceneObjectPoolSingle* pool = Pool(UtilsHud::kErrorTag);
  ASSERT_NE(pool, nullptr);
  GameObject* a = pool->Get();
  GameObject* b = pool->Get();
  EXPECT_EQ(a->name(), "Pool_ErrorImage_0");
  EXPECT_EQ(b->name(), "Pool_ErrorImage_1");
  SceneObjectPool::RemoveObject(a);
  // Removing the same object twice must cache it once, or two later Get calls would hand one
  // object to two users.
  SceneObjectPool::RemoveObject(a);
  EXPECT_EQ(pool->cachelist().size(), 1u);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->Get(), a) << "reused";

  std::vector<std::string> errors;
  auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Error) errors.push_back(m);
  });
  EXPECT_EQ(SceneObjectPool::GetPool("Nope"), nullptr);
  GameObject* stranger = GameObject::Create("Stranger");
  stranger->SetTag("Nope");
  SceneObjectPool::Instance->Remove(stranger);
  // With its tag changed, b no longer matches the pool that made it, so the pool must refuse it
  // and leave it active.
  b->SetTag("PointDot");
  pool->Remove(b);
  Debug::SetSink(old);
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "不存在的key:Nope");
  EXPECT_EQ(errors[2], "not found pool_name:{obj.tag}");
  EXPECT_EQ(errors[3], "不能将不同类型对象放入缓存池 传入：PointDot  需要：ErrorImage");
  EXPECT_TRUE(b->activeSelf()) << "left alone";
}

TEST_F(HudTest, TwoErrorMarksEachReturnAfterOnePointFourSeconds) {
  UserModel::Get()->vibration = false;
  GameObject* first = UtilsHud::ShowError(level->transform(), {10, 0, 0});
  Seconds(0.5f);
  GameObject* second = UtilsHud::ShowError(level->transform(), {20, 0, 0});
  ASSERT_NE(first, second);
  EXPECT_EQ(first->parent(), level);
  EXPECT_EQ(first->transform()->localPosition(), (Vec3{10, 0, 0}));
  // Now 1.45 s after the first mark and 0.95 s after the second, so only the first has passed its
  // 1.4 s. The next half second brings the second to 1.45 s.
  Seconds(0.95f);
  EXPECT_FALSE(first->activeSelf()) << "back in the pool at 1.4 s";
  EXPECT_TRUE(second->activeSelf());
  Seconds(0.5f);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(Pool(UtilsHud::kErrorTag)->cachelist().size(), 2u);
  // Back in the pool they belong to it, not to the level: the next level gets the same marks.
  Ref<GameObject> kept(first);
  GameObject::Destroy(level);
  Seconds(0.1f);
  ASSERT_TRUE(kept.get());
  GameObject* next = GameObject::Create("NextLevel");
  // Both marks are cached here, and the one that came back first is handed out first.
  EXPECT_EQ(UtilsHud::ShowError(next->transform(), {}), first);
  EXPECT_EQ(first->parent(), next);
  UserModel::Get()->vibration = true;
}

TEST_F(HudTest, SuccessMarkGrowsThenStaysFiveSecondsUnlessTheLevelGoesFirst) {
  GameObject* mark = UtilsHud::ShowSuccess(level->transform(), {});
  EXPECT_EQ(mark->transform()->localScale(), (Vec3{0, 0, 0}));
  Seconds(0.75f);
  EXPECT_NEAR(mark->transform()->localScale().x, 1, 1e-4);
  // 5.65 s after showing, the mark is still up; at 5.85 s it is gone. The five seconds are counted
  // after the growing, not from the call.
  Seconds(4.9f);
  EXPECT_TRUE(mark->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(mark->activeSelf());

  Ref<GameObject> second = UtilsHud::ShowSuccess(level->transform(), {});
  Seconds(1);
  GameObject::Destroy(level);
  // Runs well past the moment the mark would have gone back, so a leftover timer would have to
  // cope with an object that no longer exists.
  Seconds(6);
  EXPECT_FALSE(second) << "died with the level";
  GameObject* third = UtilsHud::ShowSuccess(nullptr, {});
  EXPECT_NE(third, nullptr) << "the pool still hands out marks";
  EXPECT_EQ(Pool(UtilsHud::kSuccessTag)->showlist().size(), 1u) << "the dead mark is forgotten";
}

TEST_F(HudTest, TapMarkSitsAboveTheBackgroundAndFades) {
  GameObject* dot = UtilsHud::ShowTap(level->transform(), {5, 5, 0});
  EXPECT_EQ(dot->GetSiblingIndex(), 1);
  auto* img = dot->GetComponent<Image>();
  EXPECT_FLOAT_EQ(img->color().a, 0.5f);
  Seconds(0.35f);
  EXPECT_FALSE(dot->activeSelf());
  EXPECT_NEAR(img->color().a, 0, 1e-4);
}

TEST_F(HudTest, ToastStaysThreeSecondsAfterTheLatestMessage) {
  GameObject* hud = Instantiate(Resources::LoadTemplate("PopUp/Hud/HudCanvas"));
  ASSERT_NE(HudMsg::Instance, nullptr);
  GameObject* toast = HudMsg::Instance->gameObject();
  EXPECT_FALSE(toast->activeSelf());
  HudMsg::ShowMsg("one");
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_EQ(HudMsg::Instance->msgText->text(), "one");
  Seconds(2);
  HudMsg::ShowMsg("two");
  // 3.5 s after "one" but only 1.5 s after "two": a hide still pending from the first message
  // would have closed the toast by now. The step after this reaches 3.1 s after "two".
  Seconds(1.5f);
  EXPECT_TRUE(toast->activeSelf()) << "the first message's hide is void";
  Seconds(1.6f);
  EXPECT_FALSE(toast->activeSelf());
  HudWait::ShowWaiting();
  Seconds(4.9f);
  EXPECT_TRUE(HudWait::Instance->gameObject()->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(HudWait::Instance->gameObject()->activeSelf());
  HudWait::ShowWaiting();
  HudWait::HideWaiting();
  // No frame is stepped in between, so HideWaiting has to act at once.
  EXPECT_FALSE(HudWait::Instance->gameObject()->activeSelf());
  (void)hud;
}

}  // namespace
}  // namespace zn::test
