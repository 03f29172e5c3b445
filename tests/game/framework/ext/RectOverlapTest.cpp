/*
 * Checks how layout boxes become world rectangles and when two of them overlap. The fixture hangs
 * the boxes under a canvas scaled by 0.01, so 100 layout units make 1 world unit in the expected
 * values. The overlap test then moves, scales and re-pivots one box against a fixed one, and
 * contrasts the world comparison with the local one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/framework/ext/MathExtension.h"

namespace {

using zn::Vec2;

class RectOverlapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    canvas = zn::GameObject::Create("Canvas");
    canvas->rectTransform()->sizeDelta = {750, 1334};
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});  // 100 layout units per world unit
  }
  void TearDown() override { zn::World::Get().Reset(); }
  // Without a parent the box goes under the canvas, so pos and size are layout units.
  zn::RectTransform* Box(Vec2 pos, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, zn::GameObject* parent = nullptr) {
    auto* r = zn::GameObject::Create("Box", parent ? parent : canvas)->rectTransform();
    r->sizeDelta = size;
    r->pivot = pivot;
    r->SetAnchoredPosition(pos);
    return r;
  }
  static void ExpectRect(zn::Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-4);
    EXPECT_NEAR(r.y, y, 1e-4);
    EXPECT_NEAR(r.width, w, 1e-4);
    EXPECT_NEAR(r.height, h, 1e-4);
  }
  zn::GameObject* canvas = nullptr;
};

TEST_F(RectOverlapTest, WorldRectPutsThePivotAtTheWorldPositionAndScalesTheSize) {
  // The pivot lands at world (1, 0.5) and the size is 2 by 1. A centred pivot puts the corner at
  // (1 - 1, 0.5 - 0.5), while pivot (1, 1) below puts it at (1 - 2, 0.5 - 1).
  ExpectRect(RectTransformExtensions::WorldRect(Box({100, 50}, {200, 100})), 0, 0, 2, 1);
  ExpectRect(RectTransformExtensions::WorldRect(Box({100, 50}, {200, 100}, {0, 0})), 1, 0.5f, 2, 1);
  ExpectRect(RectTransformExtensions::WorldRect(Box({100, 50}, {200, 100}, {1, 1})), -1, -0.5f, 2, 1);
  // Under a parent scaled 2 the size doubles; the pivot still sits at the world position.
  zn::GameObject* big = Box({0, 0}, {10, 10})->gameObject();
  big->transform()->SetLocalScale({2, 2, 1});
  // x is 50 * 2 * 0.01 = 1, and the height 100 becomes 2. With the pivot halfway up, the rectangle
  // starts at y = -1.
  zn::RectTransform* inner = Box({50, 0}, {100, 100}, {0, 0.5f}, big);
  EXPECT_NEAR(inner->position().x, 1, 1e-5);
  ExpectRect(RectTransformExtensions::WorldRect(inner), 1, -1, 2, 2);
  ExpectRect(RectTransformExtensions::WorldRect(nullptr), 0, 0, 0, 0);
}

TEST_F(RectOverlapTest, OverlapsComparesWorldRectanglesWhereTheLocalTestDoesNot) {
  zn::RectTransform* a = Box({0, 0}, {100, 100});
  zn::RectTransform* b = Box({100, 0}, {100, 100});
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b)) << "touching edges";
  // Moving b from 100 to 99 leaves an overlap one unit wide.
  b->SetAnchoredPosition({99, 0});
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, b));
  EXPECT_TRUE(RectTransformExtensions::Overlaps(b, a));
  b->SetAnchoredPosition({0, -101});
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b));
  // Scale and pivot count for the world test, not for the local one.
  b->SetAnchoredPosition({140, 0});
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, b));
  b->transform()->SetLocalScale({2, 2, 1});
  // a ends at 50. Doubled about its centre, b starts at 140 - 100 = 40, where before it started at
  // 90.
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, b));
  EXPECT_FALSE(RectTransformExtensions::IsRectTransformOverlap(a, b));
  b->transform()->SetLocalScale({1, 1, 1});
  b->pivot = {1, 0.5f};  // now it reaches left from x = 140 to 40
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, b));
  EXPECT_FALSE(RectTransformExtensions::Overlaps(a, nullptr));
  // A box inside another overlaps it.
  EXPECT_TRUE(RectTransformExtensions::Overlaps(a, Box({10, 10}, {20, 20})));
}

}  // namespace
