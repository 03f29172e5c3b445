/*
 * Checks gestures that go beyond a press on one element: shaking the device, pinching, moving a
 * picture with several fingers and sweeping a finger across a collider. The tests feed in
 * acceleration or numbered fingers, step frames, then look at reports and public fields. A finger
 * keeps the id given to Down until its Up, so its moves must use the same id.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "game/interaction/Gestures.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class GesturesTest : public InteractionScene {
 public:
  // SetAcceleration is static, so a value left by a shake test could outlast the fixture. This
  // puts back the resting value.
  void TearDown() override {
    Input::SetAcceleration({0, 0, -1});
    InteractionScene::TearDown();
  }
};

TEST_F(GesturesTest, ShakingChangeBoundsAreExclusive) {
  struct Case {
    Vec3 change;
    bool shaking;
  };
  // One axis is enough if its change lies between 0.8 and 10 in size. In (0.5, 12, 1) x is too
  // small and y too large, but z decides; in (0.5, 12, 0.3) no axis fits.
  for (Case c : {Case{{0.8f, 0, 0}, false}, Case{{0.81f, 0, 0}, true}, Case{{0, -0.81f, 0}, true},
                 Case{{0, 0, 10}, false}, Case{{0, 0, 9.9f}, true}, Case{{0.5f, 12, 0.3f}, false},
                 Case{{0.5f, 12, 1}, true}}) {
    SCOPED_TRACE(testing::Message() << c.change.x << "," << c.change.y << "," << c.change.z);
    EXPECT_EQ(Shake::IsShakingChange(c.change), c.shaking);
  }
}

TEST_F(GesturesTest, SustainedShakeReportsOnceAndAPauseOverASecondStartsANewOne) {
  Input::SetAcceleration({0, 0, -1});
  Frame();
  GameObject* g = GameObject::Create("Shaker");
  auto* s = g->AddComponent<Shake>();
  int reports = 0;
  s->shakeAction += [&] { ++reports; };
  // Shaking frames every 0.1 s (x jumps by 1.5 g), gaps well under a second.
  auto shakeFor = [&](float seconds) {
    int frames = int(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      Input::SetAcceleration({(i / 6) % 2 ? 1.5f : 0.f, 0, -1});
      Frame();
    }
  };
  Frame();  // the first frame sees the whole gravity vector as a change: a shaking frame
  shakeFor(1.3f);
  // This check and the next place the report between 1.3 s and 1.6 s of shaking.
  EXPECT_EQ(reports, 0);
  shakeFor(0.3f);
  EXPECT_EQ(reports, 1);
  shakeFor(2);
  EXPECT_EQ(reports, 1) << "one report per shake";
  Frame(48);  // 0.9 s since the last change (the last 0.1 s step included): the same shake
  shakeFor(2);
  EXPECT_EQ(reports, 1);
  Frame(72);  // 1.3 s since the last change: the count restarts, from the gap itself
  shakeFor(0.05f);
  EXPECT_FALSE(s->_finish);
  // The last run left x at 1.5, so the first frame here, back at 0, is a change at once. The gap
  // is 72 frames plus the 6 of the last step: 78, or 1.3 s.
  EXPECT_NEAR(s->_shakeTime, 1.3f, 0.02f);
  EXPECT_EQ(reports, 1);
  shakeFor(0.4f);
  EXPECT_EQ(reports, 2);
}

TEST_F(GesturesTest, TouchZoomNeedsTwoMovingFingers) {
  TouchZoom zoom;
  auto frame = [&] {
    Frame();
    return zoom.Update();
  };
  Down({0, 0}, 1);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::None);
  Move({10, 0}, 1);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::None) << "one finger";
  Down({100, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::None) << "no finger in the moved phase";
  EXPECT_EQ(frame(), TouchZoom::ZoomType::None) << "two resting fingers";
  // The distance is now 120 - 10 = 110 against a stored 0, so even the first step reads as Large.
  Move({120, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::Large) << "first step compares with (0, 0) twice";
  Move({140, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::Large);
  Move({130, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::Small);
  Move({20, 0}, 1);
  Move({140, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::Small) << "equal distance reads as Small";
  Down({300, 0}, 3);
  Move({200, 0}, 2);
  EXPECT_EQ(frame(), TouchZoom::ZoomType::None) << "three fingers";
  EXPECT_TRUE(TouchZoom::IsEnlarge({0, 0}, {1, 0}, {0, 0}, {2, 0}));
  EXPECT_FALSE(TouchZoom::IsEnlarge({0, 0}, {2, 0}, {0, 0}, {2, 0}));
}

TEST_F(GesturesTest, AnyFingerMoveFollowsTheFirstFingerWhileEnoughFingersTouchElements) {
  Element("PadA", canvas, {-200, -300}, {200, 200});
  Element("PadB", canvas, {200, -300}, {200, 200});
  // The fingers below rest on the pads and none touches the picture, yet that is enough to move
  // it.
  GameObject* pic = Element("Pic", canvas, {0, 200}, {100, 100});
  auto* m = pic->AddComponent<AnyFingerMove>();
  int ends = 0;
  m->onDragEnd += [&] { ++ends; };
  Frame();
  Down({-200, -300}, 1);
  Down({200, -300}, 2);
  Frame(2);
  EXPECT_FALSE(m->draging) << "two fingers are not enough";
  EXPECT_EQ(pic->transform()->localPosition(), (Vec3{0, 200, 0}));
  // Shares PadA with the first finger: fingers are counted, not the elements under them.
  Down({-210, -290}, 3);
  Frame();
  EXPECT_TRUE(m->draging);
  EXPECT_EQ(pic->transform()->position(), World({-200, -300}));
  EXPECT_NEAR(m->distanceToOrign(), Vec2::Distance({-200, -300}, {0, 200}), 0.01f);
  Up({200, -300}, 2);
  Frame(3);
  EXPECT_FALSE(m->draging);
  EXPECT_EQ(ends, 1);
  m->ReturnToStart();
  EXPECT_EQ(pic->transform()->localPosition(), (Vec3{0, 200, 0}));
  Up({-200, -300}, 1);
  Up({-210, -290}, 3);
  Frame();
}

TEST_F(GesturesTest, FingerSweepCastsFromTheFirstContactEver) {
  GameObject* box = Element("Box", canvas, {0, 0}, {100, 100});
  box->AddComponent<BoxCollider2D>();
  GameObject* sweeper = GameObject::Create("Sweeper");
  auto* f = sweeper->AddComponent<FingureMoveIsPassingBy>();
  std::vector<GameObject*> hits;
  f->fingureMovePassByCallBack += [&](GameObject* g) { hits.push_back(g); };
  Frame();
  Down({-300, 0});  // point A
  Frame();
  EXPECT_TRUE(hits.empty());
  Up({-300, 0});
  Frame(2);
  hits.clear();
  // The line from (-300, 0) is at y = 250 when it reaches the box's left edge at x = -50, far
  // above the top at 50.
  Down({0, 300});  // the ray from A upwards-right misses the box
  Frame();
  EXPECT_TRUE(hits.empty());
  Up({0, 300});
  Frame(2);
  Down({300, 0});  // from A across the box
  Frame(3);
  ASSERT_EQ(hits.size(), 3u) << "reported every frame while down";
  EXPECT_EQ(hits[0], box);
  ASSERT_TRUE(f->lastPosition.has_value());
  EXPECT_EQ(*f->lastPosition, World({-300, 0}).xy());
  Up({300, 0});
  Frame();
}

}  // namespace
}  // namespace zn::test
