/*
 * Checks how the main camera converts between screen pixels, world points and layout units. Each
 * test sets a screen size first, since the expected numbers follow from it, then compares the
 * results with values worked out by hand or converts a point there and back. The camera is shared,
 * so the fixture restores its size after a test as well as resetting the world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace zn {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override {
    World::Get().Reset();
    Camera::main()->SetScreen(450, 800);
  }
};

TEST_F(CameraTest, ViewportAndLayoutSize) {
  struct Case {
    int w, h;
    Rect viewport;
    float layoutHeight;
  };
  // The layout stays 750 units wide and its height follows the viewport: 750 * 800 / 450 =
  // 1333.33. On the 1920 by 1080 screen the viewport is 1080 * 3 / 4 = 810 wide and starts at
  // (1920 - 810) / 2 = 555.
  const Case cases[] = {
      {450, 800, {0, 0, 450, 800}, 1333.333f},    // phone: whole window
      {750, 1000, {0, 0, 750, 1000}, 1000},       // exactly 3:4
      {1920, 1080, {555, 0, 810, 1080}, 1000},    // wide desktop: centred 3:4 with bars
  };
  for (const Case& c : cases) {
    Camera* cam = Camera::main();
    cam->SetScreen(c.w, c.h);
    Rect v = cam->viewport();
    EXPECT_EQ(v.min(), c.viewport.min()) << c.w;
    EXPECT_EQ(v.size(), c.viewport.size()) << c.w;
    EXPECT_NEAR(cam->layoutSize().x, 750, 1e-3);
    EXPECT_NEAR(cam->layoutSize().y, c.layoutHeight, 0.01f) << c.w;
  }
}

TEST_F(CameraTest, ScreenWorldLayoutRoundTrip) {
  Camera* cam = Camera::main();
  cam->SetScreen(1920, 1080);
  Vec2 centre = cam->viewport().center();
  EXPECT_EQ(cam->ScreenToWorldPoint(centre), Vec3(0, 0, 0));
  Vec2 rightEdge{cam->viewport().xMax(), centre.y};
  // The right edge lies half of 750, or 375 layout units, from the centre, and 100 layout units
  // make one world unit.
  EXPECT_NEAR(cam->ScreenToWorldPoint(rightEdge).x, 3.75f, 1e-4);
  EXPECT_NEAR(cam->ScreenToLayout(rightEdge).x, 375, 1e-3);
  Vec2 p{700, 300};
  EXPECT_EQ(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
  EXPECT_EQ(cam->LayoutToScreen(cam->ScreenToLayout(p)), p);
}

TEST_F(CameraTest, RectangleProjection) {
  Camera* cam = Camera::main();
  cam->SetScreen(750, 1000);  // 1 pixel = 1 layout unit
  GameObject* root = GameObject::Create("Canvas");
  root->rectTransform()->sizeDelta = {750, 1000};
  // Brings the canvas from layout units to world units, so the card's offset of 100 becomes world
  // x = 1 below.
  root->rectTransform()->SetLocalScale({0.01f, 0.01f, 1});
  GameObject* card = GameObject::Create("Card", root);
  RectTransform* r = card->rectTransform();
  r->sizeDelta = {200, 100};
  r->SetAnchoredPosition({100, 0});
  Vec2 centre = cam->LayoutToScreen({100, 0});
  Vec2 local;
  ASSERT_TRUE(cam->ScreenPointToLocalPointInRectangle(r, centre + Vec2{50, 20}, local));
  EXPECT_EQ(local, Vec2(50, 20));
  Vec3 world;
  ASSERT_TRUE(cam->ScreenPointToWorldPointInRectangle(r, centre, world));
  EXPECT_EQ(world, Vec3(1, 0, 0));
  EXPECT_TRUE(cam->RectangleContainsScreenPoint(r, centre + Vec2{99, 0}));
  EXPECT_FALSE(cam->RectangleContainsScreenPoint(r, centre + Vec2{101, 0}));
  // Turned 60 degrees about y the card looks half as wide; at 90 it is edge-on and never hit.
  r->SetLocalEulerAngles({0, 60, 0});
  // The half width of 100 shrinks to 100 * cos 60° = 50, so 49 is inside and 51 outside.
  EXPECT_TRUE(cam->RectangleContainsScreenPoint(r, centre + Vec2{49, 0}));
  EXPECT_FALSE(cam->RectangleContainsScreenPoint(r, centre + Vec2{51, 0}));
  r->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(cam->ScreenPointToLocalPointInRectangle(r, centre, local));
  r->SetLocalEulerAngles({0, 0, 0});
  // With no width left, even the card's own centre has to count as a miss.
  r->SetLocalScale({0, 1, 1});
  EXPECT_FALSE(cam->RectangleContainsScreenPoint(r, centre));
}

}  // namespace
}  // namespace zn
