/*
 * Drives clicks, long presses, drags, swipes and quick press chains through real input, along with
 * the elements that move, turn or float in answer to them. A test puts an element on the shared
 * canvas, hooks lambdas to its events, injects pointer input and compares what was recorded.
 * Injected input is delivered by the next frame, so the steps of a gesture need Frame() between
 * them. Times are counted in frames at 60 per second, so an added or dropped frame can shift a
 * result.
 */
#include <gtest/gtest.h>

#include "game/interaction/EventCallBack.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class EventCallBackTest : public InteractionScene {
 public:
  // A null parent stands for the canvas. The default size reaches 50 units to each side of `pos`.
  template <class T>
  T* Picture(Vec2 pos, GameObject* parent = nullptr, Vec2 size = {100, 100}) {
    return Element("Pic", parent ? parent : canvas, pos, size)->AddComponent<T>();
  }
};

TEST_F(EventCallBackTest, ClickHasNoTimeLimitButLongPressAndDragSuppressIt) {
  struct Case {
    const char* name;
    int holdFrames;
    bool drag;
    int clicks, longPresses;
  };
  // needPressTime 2 s: 114 frames = 1.9 s, 126 frames = 2.1 s.
  const Case cases[] = {
      {"1.9 s press", 114, false, 1, 0},
      {"2.1 s press", 126, false, 0, 1},
      {"quick drag", 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* cb = Picture<EventCallBack>({0, 0}, nullptr, {400, 400});
    std::string log;
    cb->onPointerDown += [&] { log += "down "; };
    cb->onPointerUp += [&] { log += "up "; };
    cb->onClick += [&] { log += "click "; };
    cb->onDragBegin += [&] { log += "begin "; };
    cb->onDragEnd += [&] { log += "end "; };
    int longs = 0;
    cb->onLongPress += [&] {
      ++longs;
      EXPECT_TRUE(cb->isPressing()) << "reported while the finger is down";
    };
    Frame();
    // The drag is over well within 2 s and still gives no click: the movement rules it out, not
    // the time.
    if (c.drag) Drag({0, 0}, {40, 0}, 2);
    else Press({0, 0}, c.holdFrames);
    // Of the words logged only "click" holds a k, so counting that letter counts the clicks.
    EXPECT_EQ(std::count(log.begin(), log.end(), 'k'), c.clicks) << log;
    EXPECT_EQ(longs, c.longPresses);
    if (c.drag) {
      EXPECT_EQ(log, "down begin up end ") << "end of drag after the release";
    }
    GameObject::Destroy(cb->gameObject());
    Frame();
  }
}

TEST_F(EventCallBackTest, DragPositionsWithAndWithoutTheGrabOffset) {
  auto* cb = Picture<EventCallBack>({0, 0});
  std::vector<Vec3> withOffset, without;
  cb->onDragDraging += [&](Vec3 p) { withOffset.push_back(p); };
  cb->onDragDragingWithOutOffset += [&](Vec3 p) { without.push_back(p); };
  Frame();
  Down({20, 10});
  Frame();
  Move({40, 10});
  Frame();
  Move({140, 60});
  Frame();
  Up({140, 60});
  Frame();
  // The first move already begins the drag and reports, so two moves give two positions. The press
  // was 20 right and 10 up of the centre, hence 140 - 20 = 120 and 60 - 10 = 50 for the second.
  ASSERT_EQ(without.size(), 2u);
  EXPECT_EQ(without[1], World({140, 60}));
  EXPECT_EQ(withOffset[1], World({120, 50})) << "minus the offset of the point pressed";
}

TEST_F(EventCallBackTest, SwipeDirectionClassification) {
  struct Case {
    Vec2 v;
    SwipeDirection want;
  };
  // In the first four vectors the longer axis decides and its sign picks the side; axes of equal
  // length give None.
  for (Case c : {Case{{15, 3}, SwipeDirection::Right}, Case{{-15, 3}, SwipeDirection::Left},
                 Case{{2, 15}, SwipeDirection::Up}, Case{{2, -15}, SwipeDirection::Down},
                 Case{{10, 10}, SwipeDirection::None}, Case{{-7, 7}, SwipeDirection::None}}) {
    SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y);
    EXPECT_EQ(EventCallBack::GetSwipeDirection(c.v), c.want);
  }
}

TEST_F(EventCallBackTest, SwipeReportsChangesOnceAndEveryStepRepeatedly) {
  auto* cb = Picture<EventCallBack>({0, 0}, nullptr, {700, 900});
  std::vector<SwipeDirection> changes, steps;
  cb->onSwipe += [&](SwipeDirection d) { changes.push_back(d); };
  cb->onSwipeRepeat += [&](SwipeDirection d) { steps.push_back(d); };
  Frame();
  // The very first step is measured from the screen origin (bottom-left): far below-left of here.
  Vec2 p{-300, 0};
  Down(p);
  Frame();
  for (int i = 0; i < 4; ++i) {
    p += Vec2{15, 0};
    Move(p);
    Frame();
  }
  for (int i = 0; i < 3; ++i) {
    p += Vec2{0, 15};
    Move(p);
    Frame();
  }
  Up(p);
  Frame();
  const Vec2 firstStep = Px({-285, 0});  // from pixel (0, 0)
  // The expected value comes from the classifier itself, because the first step depends on where
  // the screen origin lies.
  const SwipeDirection first = EventCallBack::GetSwipeDirection(firstStep);
  ASSERT_EQ(steps.size(), 7u);
  EXPECT_EQ(steps[0], first);
  EXPECT_EQ(std::vector<SwipeDirection>(steps.begin() + 1, steps.end()),
            (std::vector<SwipeDirection>{SwipeDirection::Right, SwipeDirection::Right, SwipeDirection::Right,
                                         SwipeDirection::Up, SwipeDirection::Up, SwipeDirection::Up}));
  EXPECT_EQ(changes.back(), SwipeDirection::Up);
  // If the first step reads as Up, the changes run Up, Right, Up and it counts twice. Otherwise Up
  // comes once, at the turn.
  EXPECT_EQ(std::count(changes.begin(), changes.end(), SwipeDirection::Up), first == SwipeDirection::Up ? 2 : 1);

  // A new gesture starts from where the last one ended: a 12-pixel move left of it is a step.
  steps.clear();
  // The press lies 1 unit left of the old end, so the move reaches 12 units from that end but only
  // 11 from the press.
  Down(p + Vec2{-1, 0});
  Frame();
  Move(p + Vec2{-12, 0});
  Frame();
  Up(p + Vec2{-12, 0});
  Frame();
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0], SwipeDirection::Left);
}

TEST_F(EventCallBackTest, DragMoveStaysInsideTheInsetParentRectangle) {
  GameObject* parent = Element("Area", canvas, {0, 0}, {400, 600}, false);
  auto* dm = Picture<DragMove>({0, 0}, parent);
  dm->offsetX = 50;
  dm->offsetY = 100;
  int follows = 0;
  dm->onDrag += [&] { ++follows; };
  Frame();
  Drag({0, 0}, {360, -500}, 3);
  // Half the parent's width less offsetX is 200 - 50 = 150, and half its height less offsetY is
  // 300 - 100 = 200. The picture's own size does not narrow the range.
  EXPECT_FLOAT_EQ(dm->transform()->localPosition().x, 150);
  EXPECT_FLOAT_EQ(dm->transform()->localPosition().y, -200);
  EXPECT_EQ(follows, 3);
  dm->enabelDrag = false;
  // Starts where the picture now stands, so the press does land on it and only enabelDrag holds it
  // back.
  Drag({150, -200}, {0, 0}, 3);
  EXPECT_FLOAT_EQ(dm->transform()->localPosition().x, 150);
  dm->Return2OriginPos();
  EXPECT_EQ(dm->transform()->localPosition(), Vec3{});
}

TEST_F(EventCallBackTest, DragMoveFollowCarriesItsCompanion) {
  GameObject* parent = Element("Area", canvas, {0, 0}, {600, 600}, false);
  GameObject* shadow = Element("Shadow", parent, {30, -40}, {50, 50}, false);
  GameObject* g = Element("Pic", parent, {0, 0}, {100, 100}, true);
  // The companion is set before creation, as a template would.
  g->SetActive(false);
  auto* f = g->AddComponent<DragMoveFollow>();
  f->mFollowObj = shadow->rectTransform();
  g->SetActive(true);
  Frame();
  // The companion keeps its distance: (30, -40) plus the travel of (100, 100) gives (130, 60).
  Drag({0, 0}, {100, 100}, 2);
  // Grabbed at its centre, so the picture ends under the finger at (100, 100).
  EXPECT_EQ(shadow->transform()->localPosition(), (Vec3{130, 60, 0}));
}

TEST_F(EventCallBackTest, RotateNumFlipsOnDragBegin) {
  // 170 and 209 count as turned and go back to 0; 90 and 0 go on to 180.
  EXPECT_FLOAT_EQ(RotateNum::FlipTarget(170), 0);
  EXPECT_FLOAT_EQ(RotateNum::FlipTarget(209), 0);
  EXPECT_FLOAT_EQ(RotateNum::FlipTarget(90), 180);
  EXPECT_FLOAT_EQ(RotateNum::FlipTarget(0), 180);
  auto* r = Picture<RotateNum>({0, 0});
  Frame();
  Drag({0, 0}, {60, 0}, 2);
  Frame(15);
  EXPECT_NEAR(r->transform()->localEulerAngles().z, 180, 0.01f);
  EXPECT_EQ(r->transform()->localPosition(), Vec3{}) << "never follows the finger";
  Drag({0, 0}, {60, 0}, 2);
  Frame(15);
  // A zero angle may come back as a hair under 360. Adding 1 before fmod keeps both near 1:
  // 359.995 gives 0.995.
  EXPECT_NEAR(std::fmod(r->transform()->localEulerAngles().z + 1, 360.f), 1, 0.01f);
}

TEST_F(EventCallBackTest, QuickPressChain) {
  auto* m = Picture<MutiClickEventCallBack>({0, 0});
  m->needPointCount = 3;
  int reports = 0;
  m->onMutiClick += [&] { ++reports; };
  Frame();
  std::vector<int> after;
  for (int i = 0; i < 5; ++i) {
    Tap({0, 0});
    Frame(16);  // presses 0.3 s apart
    after.push_back(reports);
  }
  // With needPointCount at 3 the fourth press is the first to report, and the fifth reports again,
  // so there is no latch.
  EXPECT_EQ(after, (std::vector<int>{0, 0, 0, 1, 2}));
  Frame(30);  // a pause of 0.5 s or more starts a new chain
  Tap({0, 0});
  EXPECT_EQ(m->pointCount, 1);
  EXPECT_EQ(reports, 2);
}

TEST_F(EventCallBackTest, BalloonBobsAroundItsStartAndFloatsHome) {
  auto* b = Picture<Balloon_>({0, 100});
  b->animDistance = 40;
  b->animTime = 1;
  Frame();
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 150; ++i) {
    // 150 frames are 2.5 s, long enough to meet both extremes. animDistance is the full travel, so
    // 40 means 20 below and 20 above the start at 100.
    Frame();
    float y = b->transform()->localPosition().y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  EXPECT_NEAR(lo, 80, 0.5f);
  EXPECT_NEAR(hi, 120, 0.5f);
  Drag(b->transform()->localPosition().xy(), {200, 300}, 3);
  EXPECT_TRUE(b->_isAnim);
  int frames = 0;
  while (b->_isAnim && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 29) << "0.5 s home, the release frame being the first";
  EXPECT_EQ(b->transform()->localPosition(), (Vec3{0, 100, 0}));
  b->Refresh();
  EXPECT_FLOAT_EQ(b->_process, 0.5f);
}

TEST_F(EventCallBackTest, CarDrivesAPerFrameAmount) {
  auto* car = Picture<CommonCar>({0, 0});
  Frame(10);
  EXPECT_NEAR(car->transform()->localPosition().x, 2.0f, 1e-4f);
  car->isAutoMove = false;
  Frame(10);
  EXPECT_NEAR(car->transform()->localPosition().x, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace zn::test
