/*
 * Drags elements with a simulated finger and checks how they follow it, which events they raise,
 * how they return home and how barriers or a frozen axis hold them back. Tests step a frame before
 * touching a piece, which lets it record its home position, and another after each pointer move.
 * Positions are compared in layout units, which are a hundred to one world unit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tween.h"
#include "game/interaction/DragMoveEventTrigger.h"
#include "tests/game/interaction/InteractionScene.h"

namespace zn::test {
namespace {

class DragTriggersTest : public InteractionScene {
 public:
  template <class T>
  T* Piece(Vec2 pos, GameObject* parent = nullptr) {
    return Element("Piece", parent ? parent : canvas, pos, {100, 100})->AddComponent<T>();
  }
  static Vec2 Layout(Transform* t) { return (t->position() * 100).xy(); }
};

TEST_F(DragTriggersTest, GrabPointStaysUnderTheFinger) {
  auto* t = Piece<DragMoveEventTrigger>({0, 0});
  Frame();
  // Pressed off centre on purpose: with the finger at (130, 90) the centre must be at (100, 70).
  Down({30, 20});
  Frame();
  for (Vec2 p : {Vec2{45, 20}, Vec2{130, 90}, Vec2{-200, 300}}) {
    Move(p);
    Frame();
    EXPECT_LT(Vec2::Distance(Layout(t->transform()), p - Vec2{30, 20}), 1e-3f)
        << "the point pressed stays under the finger, not the one where the drag began past the threshold";
  }
  Up({-200, 300});
  Frame();
  EXPECT_EQ(t->GetOriginPos(), Vec3{}) << "home stays where the first frame found it";
  // Without a duration the piece is home at once, with no frame in between.
  t->Return2OriginPos();
  EXPECT_EQ(t->transform()->position(), Vec3{});
}

TEST_F(DragTriggersTest, DisabledMoveStillReportsTheDrag) {
  auto* t = Piece<DragMoveEventTrigger>({0, 0});
  t->enableDragMove = false;
  std::string log;
  t->onBeginDrag += [&](PointerEventData&) { log += "b"; };
  t->onDrag += [&](PointerEventData&) { log += "d"; };
  t->onEndDrag += [&](PointerEventData&) { log += "e"; };
  Frame();
  Drag({0, 0}, {200, 0}, 2);
  // One begin, a drag for each of the two steps and one end, although the piece itself stays put.
  EXPECT_EQ(log, "bdde");
  EXPECT_EQ(t->transform()->position(), Vec3{});
}

TEST_F(DragTriggersTest, DragMovedSeesTheStepThatWasJustMade) {
  auto* plain = Piece<DragMoveEventTrigger>({0, 0});
  auto* limited = Piece<LimitDragMoveEventTrigger>({0, 0});
  // 5 world units are 500 layout units, far enough that the first piece, dragged to 200, does not
  // overlap this one.
  limited->gameObject()->transform()->SetPosition({5, 0, 0});  // apart from the first
  for (DragMoveEventTrigger* t : {static_cast<DragMoveEventTrigger*>(plain), static_cast<DragMoveEventTrigger*>(limited)}) {
    std::vector<Vec2> before, after;
    t->onDrag += [&](PointerEventData&) { before.push_back(Layout(t->transform())); };
    t->onDragMoved += [&](PointerEventData&) { after.push_back(Layout(t->transform())); };
    Frame();
    const Vec2 start = Layout(t->transform());
    Drag(start, start + Vec2{200, 0}, 2);
    ASSERT_EQ(after.size(), 2u);
    ASSERT_EQ(before.size(), 2u);
    EXPECT_EQ(before[0], start) << "onDrag comes before the step";
    // Where the first step ended is where the second one begins, so nothing moves the piece
    // between the two events.
    EXPECT_EQ(after[0], before[1]);
    EXPECT_GT(after[1].x, before[1].x) << "onDragMoved sees the step, onDrag did not yet";
  }
}

TEST_F(DragTriggersTest, ReturnTweenArrivesHomeAfterItsDuration) {
  auto* t = Piece<DragMoveEventTrigger>({0, 0});
  Frame();
  Drag({0, 0}, {200, 100});
  Tween tw = t->Return2OriginPos(0.3f);
  EXPECT_TRUE(tw.IsActive());
  // The 0.3 s tween ends between the 9th and the 19th frame, so the piece is still on its way
  // here.
  Frame(9);
  EXPECT_NE(t->transform()->position(), Vec3{});
  Frame(10);
  EXPECT_EQ(t->transform()->position(), Vec3{});
}

TEST_F(DragTriggersTest, WorldBarrierStopsTheAxisWhereTheLastStepLeftIt) {
  auto* t = Piece<LimitDragMoveEventTrigger>({-100, 0});
  t->isLocalBarrier = false;
  t->barrierX = {0};  // world x = 0
  Frame();
  Down({-100, 0});
  Frame();
  Move({-80, 50});
  Frame();
  Move({300, 60});  // would cross x = 0: x stays, y follows
  Frame();
  EXPECT_NEAR(Layout(t->transform()).x, -80, 1e-3);  // where the step before left it
  EXPECT_NEAR(Layout(t->transform()).y, 60, 1e-3);
  // The target comes from the finger and not from the blocked position, so the piece catches up at
  // -180 as soon as the path no longer crosses the barrier.
  Move({-180, 50});
  Frame();
  EXPECT_NEAR(Layout(t->transform()).x, -180, 1e-3);
  Up({-180, 50});
  Frame();
}

TEST_F(DragTriggersTest, BarrierRules) {
  // Each row is one step from cur towards aim, with a vertical barrier at x = 0 and a horizontal
  // one at y = 1. The axes are judged separately: in the third row y is refused while x still
  // moves. A step that starts on a barrier is refused in both directions.
  struct Case {
    const char* name;
    Vec3 cur, aim, want;
  };
  const Case cases[] = {
      {"cross right", {-1, 0}, {3, 0}, {-1, 0}},
      {"cross left", {1, 0}, {-3, 0}, {1, 0}},
      {"stay on one side", {-1, 0}, {-0.5f, 2}, {-0.5f, 0}},  // y crosses the horizontal barrier 1
      {"on the line cannot leave either way", {0, 0}, {0.5f, 0}, {0, 0}},
      {"on the line cannot leave left", {0, 0}, {-0.5f, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(barrier_rules::Apply(c.cur, c.aim, {0}, {1}), c.want);
  }
}

TEST_F(DragTriggersTest, LocalBarrierAndFreeze) {
  GameObject* board = Element("Board", canvas, {100, 0}, {400, 400}, false);
  auto* t = Piece<LimitDragMoveEventTrigger>({-50, 0}, board);  // local barrier x = 0 is layout x = 100
  t->barrierX = {0};
  t->freezeY = true;
  Frame();
  Down({50, 0});
  Frame();
  Move({70, 0});
  Frame();
  Move({90, 80});
  Frame();
  EXPECT_EQ(Layout(t->transform()), (Vec2{90, 0})) << "y frozen, x follows";
  // The press was at the centre of the piece, so this aims at x = 160, beyond the barrier at 100,
  // and x stays at 90.
  Move({160, 80});
  Frame();
  EXPECT_EQ(Layout(t->transform()), (Vec2{90, 0})) << "crossing the local barrier is refused";
  Up({160, 80});
  Frame();
}

TEST_F(DragTriggersTest, FloorKeepsTheElementAboveTheFirstHorizontalBarrier) {
  auto* t = Piece<LimitDragMove>({0, 0});
  t->barrierY = {-100};
  t->barrierX = {0};  // not used by this trigger
  Frame();
  Down({0, 0});
  Frame();
  Move({15, 0});
  Frame();
  // Aims far below the floor. This trigger places the piece on the barrier at -100, whereas
  // LimitDragMoveEventTrigger leaves the axis where the previous step put it.
  Move({215, -300});
  Frame();
  EXPECT_LT(Vec2::Distance(Layout(t->transform()), {215, -100}), 1e-3f) << "slides along the floor; x crosses freely";
  Up({215, -300});
  Frame();
}

}  // namespace
}  // namespace zn::test
