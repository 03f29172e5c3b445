/*
 * Tests two frame rate displays by stepping the world with chosen frame lengths. DebugInfo
 * measures in real time and draws its own overlay label, while FPSInfo writes into the Text on its
 * own object. The tests pass game time and real time to each step separately, which shows the
 * clock DebugInfo goes by.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Text.h"
#include "game/services/DebugInfo.h"

namespace {

class DebugInfoTest : public ::testing::Test {
 protected:
  void SetUp() override { zn::World::Get().Reset(); }
  void TearDown() override { zn::World::Get().Reset(); }
  static void Frame(float dt, double realDt) { zn::World::Get().Step(dt, realDt); }
};

TEST_F(DebugInfoTest, MeasuresTheRateEveryHalfSecondOfRealTime) {
  DebugInfo* info = DebugInfo::instance();
  ASSERT_NE(info, nullptr);
  // Game time advances only 1/60 s per frame here, about 0.08 s over five frames, so a measurement
  // after the fifth can come only from the real time of 0.125 s per frame.
  info->isShowFPS = true;
  // Frames of 0.125 s of real time: the first measurement comes on the fifth frame (0.5 s later).
  for (int i = 0; i < 4; ++i) Frame(1.0f / 60, 0.125);
  EXPECT_EQ(info->FPS(), 0);
  Frame(1.0f / 60, 0.125);
  EXPECT_EQ(info->FPS(), 10);  // 5 frames counted in 0.5 s
  for (int i = 0; i < 4; ++i) Frame(1.0f / 60, 0.125);
  EXPECT_EQ(info->FPS(), 8);   // 4 frames in the next 0.5 s
  ASSERT_NE(info->overlayLabel(), nullptr);
  EXPECT_EQ(info->overlayLabel()->text(), "FPS: 8");
  EXPECT_EQ(info->overlayLabel()->fontSize, 40);
  EXPECT_EQ(info->overlayLabel()->color(), info->styleTextColor);
  auto* r = info->overlayLabel()->rectTransform();
  EXPECT_EQ(r->sizeDelta, zn::Vec2(300, 100));
  EXPECT_EQ(r->anchoredPosition(), zn::Vec2(10, -10));
  info->isShowFPS = false;
  // The switch takes effect on the label with the next frame.
  Frame(1.0f / 60, 0.125);
  EXPECT_FALSE(info->overlayLabel()->gameObject()->activeInHierarchy());
}

// Three frames of 0.3 s make 0.9 s, still short of a second, so the text stays empty. The fourth
// brings 1.2 s and shows the plain count of 4, not 4 / 1.2. Count and time then restart at 0, and
// the extra 0.2 s is not carried over.
TEST_F(DebugInfoTest, FpsLabelShowsFramesCountedPerSecond) {
  zn::GameObject* g = zn::GameObject::Create("Fps");
  auto* text = g->AddComponent<zn::Text>();
  auto* fps = g->AddComponent<FPSInfo>();
  for (int i = 0; i < 3; ++i) Frame(0.3f, 0.3);
  EXPECT_EQ(text->text(), "");
  EXPECT_EQ(fps->currentCount, 3);
  Frame(0.3f, 0.3);  // 1.2 s
  EXPECT_EQ(text->text(), "FPS:4");
  EXPECT_EQ(fps->currentCount, 0);
  EXPECT_EQ(fps->currentTime, 0);
}

}  // namespace
