/*
 * Checks which objects hear about pointer input, and in what order. Probe components write
 * "object:kind" into the shared gLog, and Joined() turns it into one line that is compared with
 * the expected text. The tests place elements on a canvas, inject pointer events at layout
 * positions that Px converts, and run frames so that the event system handles them. The log is
 * global, so it has to be emptied before each new scene.
 */
#include <functional>

#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

std::vector<std::string> gLog;
void Note(Component* c, const char* kind) { gLog.push_back(c->name() + ":" + kind); }

// Handles the press, release and click kinds but no drag kinds, so that a drag starting on it can
// be claimed by an ancestor.
class ClickProbe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
  ZN_COMPONENT(ClickProbe, Component)
 public:
  // The note is written first, because onDown may deactivate or destroy the object whose name is
  // read.
  void OnPointerDown(PointerEventData&) override { Note(this, "down"); if (onDown) onDown(); }
  void OnPointerUp(PointerEventData&) override { Note(this, "up"); }
  void OnPointerClick(PointerEventData&) override { Note(this, "click"); }
  std::function<void()> onDown;
};

// Kept apart from ClickProbe so that a scene can make an object draggable, clickable or both by
// adding one or two components.
class DragProbe : public Component, public IInitializePotentialDragHandler, public IBeginDragHandler,
                  public IDragHandler, public IEndDragHandler, public IDropHandler {
  ZN_COMPONENT(DragProbe, Component)
 public:
  void OnInitializePotentialDrag(PointerEventData&) override { Note(this, "init"); }
  void OnBeginDrag(PointerEventData&) override { Note(this, "begin"); }
  void OnDrag(PointerEventData&) override { Note(this, "drag"); }
  void OnEndDrag(PointerEventData&) override { Note(this, "end"); }
  void OnDrop(PointerEventData&) override { Note(this, "drop"); }
};

class HoverProbe : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IScrollHandler {
  ZN_COMPONENT(HoverProbe, Component)
 public:
  void OnPointerEnter(PointerEventData&) override { Note(this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Note(this, "exit"); }
  // Only the direction is logged, so a zero delta would read as "scroll-".
  void OnScroll(PointerEventData& e) override { Note(this, e.scrollDelta.y > 0 ? "scroll+" : "scroll-"); }
};

ZN_REGISTER(ClickProbe)
ZN_REGISTER(DragProbe)
ZN_REGISTER(HoverProbe)

std::string Joined() {
  // An empty log gives an empty string, which is what the cases expecting no notification compare
  // with.
  std::string s;
  for (auto& e : gLog) s += (s.empty() ? "" : " ") + e;
  return s;
}

class EventSystemTest : public UiScene {
 public:
  void SetUp() override {
    UiScene::SetUp();
    // Cleared after the base set-up, so that notes from an earlier test or from building the scene
    // do not count.
    gLog.clear();
  }
  void Down(int id, Vec2 layout) { Input::InjectPointerDown(id, Px(layout)); }
  void Move(int id, Vec2 layout) { Input::InjectPointerMove(id, Px(layout)); }
  void Up(int id, Vec2 layout) { Input::InjectPointerUp(id, Px(layout)); }
  // The frame between press and release lets the press be handled on its own before the release
  // arrives.
  void Tap(Vec2 at) {
    Down(0, at);
    Frame();
    Up(0, at);
    Frame();
  }
  // Moves in equal parts with a frame after each: (0, 0) to (0, 40) in 2 steps visits y = 20 and
  // then 40. The last move lands exactly on the release point.
  void DragFrom(Vec2 from, Vec2 to, int steps) {
    Down(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Move(0, Vec2::LerpUnclamped(from, to, float(i) / steps));
      Frame();
    }
    Up(0, to);
    Frame();
  }
};

// Hit test and notification order, one scene and one gesture per case.
TEST_F(EventSystemTest, HitTestAndOrderTable) {
  // build fills a fresh canvas, gesture sends the input, and expected is the whole log, so an
  // extra or missing notification fails as well as a wrong order.
  struct Case {
    const char* name;
    std::function<void(EventSystemTest&, GameObject* canvas)> build;
    std::function<void(EventSystemTest&)> gesture;
    const char* expected;
  };
  auto tapCentre = [](EventSystemTest& t) { t.Tap({0, 0}); };
  // Builders take auto&, which makes t.Element(...) a dependent expression; calling AddComponent
  // directly on its result therefore needs the template keyword.
  std::vector<Case> cases = {
      {"tap", [](auto& t, GameObject* c) { t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>(); },
       tapCentre, "A:down A:up A:click"},
      {"tap outside", [](auto& t, GameObject* c) { t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>(); },
       [](EventSystemTest& t) { t.Tap({150, 0}); }, ""},
      {"bubbles to nearest ancestor with the kind",
       [](auto& t, GameObject* c) {
         // The child is hit but has no handlers, so the notifications go up to P.
         GameObject* p = t.Element("P", c, {0, 0}, {300, 300}, false);
         p->AddComponent<ClickProbe>();
         t.Element("Child", p, {0, 0}, {100, 100});
       },
       tapCentre, "P:down P:up P:click"},
      {"every component on the receiver",
       [](auto& t, GameObject* c) {
         // Both components get one kind before the next kind is sent, hence the doubled entries.
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         a->template AddComponent<ClickProbe>();
         a->template AddComponent<ClickProbe>();
       },
       tapCentre, "A:down A:down A:up A:up A:click A:click"},
      {"blocker on top takes the hit",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         // Added later, so it lies on top. It has no handlers, and the search goes up through its
         // ancestors, not down to the sibling A underneath.
         t.Element("Blocker", c, {0, 0}, {750, 1000});
       },
       tapCentre, ""},
      {"inactive blocker",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("Blocker", c, {0, 0}, {750, 1000})->SetActive(false);
       },
       tapCentre, "A:down A:up A:click"},
      {"blocker without hit flag",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("Blocker", c, {0, 0}, {750, 1000})->template GetComponent<Graphic>()->raycastTarget = false;
       },
       tapCentre, "A:down A:up A:click"},
      {"blocker with disabled graphic",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("Blocker", c, {0, 0}, {750, 1000})->template GetComponent<Graphic>()->SetEnabled(false);
       },
       tapCentre, "A:down A:up A:click"},
      {"blocker under a non-blocking group",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         GameObject* g = t.Element("Group", c, {0, 0}, {750, 1000}, false);
         g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         t.Element("Blocker", g, {0, 0}, {750, 1000});
       },
       tapCentre, "A:down A:up A:click"},
      {"transparent blocker still blocks",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         // Being hit does not depend on being visible: full transparency changes nothing, unlike
         // clearing raycastTarget or disabling the graphic.
         t.Element("Blocker", c, {0, 0}, {750, 1000})->template GetComponent<Graphic>()->SetAlpha(0);
       },
       tapCentre, ""},
      {"disabled handler gets nothing",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>()->SetEnabled(false);
       },
       tapCentre, ""},
      {"outside the mask",
       [](auto& t, GameObject* c) {
         // The mask covers x from -250 to -150. A sits 200 to the right of it, right under the tap
         // at 0, but is clipped there and cannot be hit.
         GameObject* m = t.Element("Mask", c, {-200, 0}, {100, 100}, false);
         m->AddComponent<RectMask2D>();
         t.Element("A", m, {200, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, ""},
      {"inside the mask",
       [](auto& t, GameObject* c) {
         GameObject* m = t.Element("Mask", c, {0, 0}, {100, 100}, false);
         m->AddComponent<RectMask2D>();
         t.Element("A", m, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, "A:down A:up A:click"},
      {"rotated quad: corner of the bounding box misses",
       [](auto& t, GameObject* c) {
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         a->AddComponent<ClickProbe>();
         // Turned by 45 degrees, the square covers |x| + |y| up to about 141. The tap at (90, 90)
         // adds up to 180 and misses, although the bounding box contains it; (135, 0) in the next
         // case hits.
         a->transform()->SetLocalEulerAngles({0, 0, 45});
       },
       [](EventSystemTest& t) { t.Tap({90, 90}); }, ""},
      {"rotated quad: tip inside",
       [](auto& t, GameObject* c) {
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         a->AddComponent<ClickProbe>();
         a->transform()->SetLocalEulerAngles({0, 0, 45});
       },
       [](EventSystemTest& t) { t.Tap({135, 0}); }, "A:down A:up A:click"},
      {"released outside: up, no click",
       [](auto& t, GameObject* c) { t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>(); },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {300, 0}, 3); }, "A:down A:up"},
      {"move below the threshold keeps a tap",
       [](auto& t, GameObject* c) {
         // The drag threshold lies above 9 and at most at 10 units, as this case and the next one
         // show. "init" comes with the press, before it is known whether a drag will follow.
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         a->AddComponent<ClickProbe>();
         a->AddComponent<DragProbe>();
       },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {9, 0}, 3); }, "A:down A:init A:up A:click"},
      {"same-object drag: click stays, release order up click drop end",
       [](auto& t, GameObject* c) {
         // Pressed and dragged object are the same, so the drag does not cost it the click. The
         // release is still over A, which makes it the drop target as well.
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         a->AddComponent<ClickProbe>();
         a->AddComponent<DragProbe>();
       },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {10, 0}, 1); },
       "A:down A:init A:begin A:drag A:up A:click A:drop A:end"},
      {"scroll view drag cancels the button's click",
       [](auto& t, GameObject* c) {
         // B takes the press and S the drag. When the drag begins, B gets an early "up" and loses
         // its click, so scrolling a list does not press its buttons. The release is over B, and
         // the drop goes up to S.
         GameObject* s = t.Element("S", c, {0, 0}, {600, 600});
         s->AddComponent<DragProbe>();
         t.Element("B", s, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {0, 40}, 2); },
       "B:down S:init S:begin B:up S:drag S:drag S:drop S:end"},
      {"drop goes to the object under the pointer",
       [](auto& t, GameObject* c) {
         // The probe does not move Piece, so at (200, 0) only Target is under the pointer. The
         // drop arrives before the dragged object hears that the drag has ended.
         t.Element("Target", c, {200, 0}, {100, 100})->template AddComponent<DragProbe>();
         t.Element("Piece", c, {0, 0}, {100, 100})->template AddComponent<DragProbe>();
       },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {200, 0}, 1); },
       "Piece:init Piece:begin Piece:drag Target:drop Piece:end"},
      {"higher canvas order wins over later hierarchy",
       [](auto& t, GameObject*) {
         // Built first on purpose: by hierarchy alone, the later canvas would win.
         GameObject* hi = t.MakeCanvas("Hi", 5);
         t.Element("Top", hi, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         GameObject* lo = t.MakeCanvas("Lo", 1);
         t.Element("Bottom", lo, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, "Top:down Top:up Top:click"},
      {"nested override canvas lifts its subtree",
       [](auto& t, GameObject* c) {
         GameObject* n = t.Element("Nested", c, {0, 0}, {200, 200}, false);
         auto* cv = n->AddComponent<Canvas>();
         // Without this flag sortingOrder has no effect on a nested canvas, as the next case shows
         // with the same order of 3.
         cv->overrideSorting = true;
         cv->sortingOrder = 3;
         t.Element("Lifted", n, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("Later", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, "Lifted:down Lifted:up Lifted:click"},
      {"nested canvas without override keeps draw order",
       [](auto& t, GameObject* c) {
         GameObject* n = t.Element("Nested", c, {0, 0}, {200, 200}, false);
         n->AddComponent<Canvas>()->sortingOrder = 3;
         t.Element("Inner", n, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("Later", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, "Later:down Later:up Later:click"},
      {"popup layer beats a higher order",
       [](auto& t, GameObject*) {
         GameObject* pop = t.MakeCanvas("Pop", 0);
         // The sorting layer is compared before the order, so order 0 in this layer is above order
         // 500 outside it.
         pop->GetComponent<Canvas>()->sortingLayerName = "PopUp";
         t.Element("Popup", pop, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
         GameObject* hi = t.MakeCanvas("Hi", 500);
         t.Element("Screen", hi, {0, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       tapCentre, "Popup:down Popup:up Popup:click"},
      {"two pointers on two elements",
       [](auto& t, GameObject* c) {
         t.Element("A", c, {-200, 0}, {200, 200})->template AddComponent<ClickProbe>();
         t.Element("B", c, {200, 0}, {200, 200})->template AddComponent<ClickProbe>();
       },
       [](EventSystemTest& t) {
         t.Down(0, {-200, 0});
         t.Down(1, {200, 0});
         t.Frame();
         // Each pointer keeps its own press: lifting the second one clicks B while A stays held.
         t.Up(1, {200, 0});
         t.Frame();
         t.Up(0, {-200, 0});
         t.Frame();
       },
       "A:down B:down B:up B:click A:up A:click"},
      {"a tap injected at once still reads as two frames",
       [](auto& t, GameObject* c) { t.Element("A", c, {0, 0}, {200, 200})->template AddComponent<ClickProbe>(); },
       [](EventSystemTest& t) {
         // Both events are queued before a frame runs. The release must wait for a later frame, or
         // the press would be lost; the extra frames leave room for that.
         t.Down(0, {0, 0});
         t.Up(0, {0, 0});
         t.Frame(3);
       },
       "A:down A:up A:click"},
      {"object deactivated while pressed gets no release",
       [](auto& t, GameObject* c) {
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         // Going inactive while handling the press ends the matter: no "up" and no click follow,
         // though the finger is lifted over the same place.
         a->AddComponent<ClickProbe>()->onDown = [a] { a->SetActive(false); };
       },
       tapCentre, "A:down"},
      {"object destroyed at once from its own handler",
       [](auto& t, GameObject* c) {
         GameObject* a = t.Element("A", c, {0, 0}, {200, 200});
         // The object is gone before the press has been fully handled, so the DragProbe must not
         // get its "init", nor the moves a drag.
         a->AddComponent<ClickProbe>()->onDown = [a] { a->DestroyImmediate(); };
         a->AddComponent<DragProbe>();
       },
       [](EventSystemTest& t) { t.DragFrom({0, 0}, {50, 0}, 2); }, "A:down"},
  };
  for (auto& c : cases) {
    // This also removes the scene that SetUp made, including its canvas, so a new one is built
    // below and the screen size is set again.
    World::Get().Reset();
    Camera::main()->SetScreen(750, 1000);
    gLog.clear();
    GameObject* cv = MakeCanvas("Canvas", 0);
    c.build(*this, cv);
    Frame();
    c.gesture(*this);
    EXPECT_EQ(Joined(), c.expected) << c.name;
  }
}

TEST_F(EventSystemTest, EnterExitAndScrollFollowTheMouse) {
  GameObject* outer = Element("Outer", canvas, {0, 0}, {400, 400});
  outer->AddComponent<HoverProbe>();
  Element("Inner", outer, {0, 0}, {100, 100})->AddComponent<HoverProbe>();
  Frame();
  // x = 150 is inside Outer (up to 200) but outside Inner (up to 50). Going on to Inner sends
  // Outer no exit, because the pointer is still over its child.
  Input::InjectMouseMove(Px({150, 0}));
  Frame();
  Input::InjectMouseMove(Px({0, 0}));
  Frame();
  // The scroll is heard by Inner alone; it does not continue to Outer once a handler has been
  // found.
  Input::InjectScroll(1);
  Frame();
  Input::InjectMouseMove(Px({150, 0}));
  Frame();
  Input::InjectMouseMove(Px({350, 0}));
  Frame();
  EXPECT_EQ(Joined(), "Outer:enter Inner:enter Inner:scroll+ Inner:exit Outer:exit");
  EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject());
}

TEST_F(EventSystemTest, PointerRecordAndOverQueries) {
  GameObject* a = Element("A", canvas, {-200, 0}, {200, 200});
  // Copies the whole record, so it can be examined after the call. The override replaces the
  // logging one, and this test leaves gLog alone.
  struct Recorder : ClickProbe {
    PointerEventData seen;
    void OnPointerDown(PointerEventData& e) override { seen = e; }
  };
  // A local type without registration is created by hand. Ownership passes to the object, and the
  // raw pointer is valid as long as that keeps the component.
  auto* rec = static_cast<Recorder*>(a->AddComponent(std::unique_ptr<Component>(new Recorder())));
  Frame();
  Down(3, {-200, 10});
  Down(4, {200, 0});
  Frame();
  EXPECT_EQ(rec->seen.pointerId, 3);
  EXPECT_EQ(rec->seen.pressEventCamera, Camera::main());
  EXPECT_EQ(rec->seen.position, Px({-200, 10}));
  EXPECT_EQ(rec->seen.pointerCurrentRaycast.gameObject.get(), a);
  Vec3 world = rec->seen.pointerCurrentRaycast.worldPosition;
  // 100 layout units make one world unit, so (-200, 10) becomes (-2, 0.1).
  EXPECT_NEAR(world.x, -2.0f, 1e-4);
  EXPECT_NEAR(world.y, 0.1f, 1e-4);
  EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject(3));
  // Pointer 4 is down at x = 200, while A ends at -100, so it is over nothing.
  EXPECT_FALSE(EventSystem::Get().IsPointerOverGameObject(4));
  // The first touch doubles as the mouse.
  EXPECT_TRUE(EventSystem::Get().IsPointerOverGameObject());
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(EventSystemTest, DoubleTapCountsClicks) {
  GameObject* a = Element("A", canvas, {0, 0}, {200, 200});
  a->AddComponent<ClickProbe>();
  Frame();
  Tap({0, 0});
  Tap({0, 0});
  const PointerEventData* p = EventSystem::Get().GetPointerData(0);
  EXPECT_EQ(p, nullptr);  // a lifted finger is forgotten
  struct Counter : ClickProbe {
    int lastCount = 0;
    void OnPointerClick(PointerEventData& e) override { lastCount = e.clickCount; }
  };
  // Added after the two touches, so it sees the mouse clicks alone.
  auto* c = static_cast<Counter*>(a->AddComponent(std::unique_ptr<Component>(new Counter())));
  // The mouse pointer keeps its record between presses, so its double click counts.
  Input::InjectMouseButton(0, true, Px({0, 0}));
  Frame();
  Input::InjectMouseButton(0, false, Px({0, 0}));
  Frame();
  Input::InjectMouseButton(0, true, Px({0, 0}));
  Frame();
  Input::InjectMouseButton(0, false, Px({0, 0}));
  Frame();
  EXPECT_EQ(c->lastCount, 2);
}

// Frames without any pointer build no hit-test targets; the first touch, and any hit test asked for
// between frames, still see the scene as it is then.
TEST_F(EventSystemTest, FramesWithoutPointersStillLeaveTheFirstTapCurrent) {
  for (int i = 0; i < 3; ++i) Frame();
  GameObject* a = Element("A", canvas, {0, 0}, {200, 200});
  a->AddComponent<ClickProbe>();
  RaycastResult hit;
  // A was added after the last frame, so the hit test has to collect its targets at the time of
  // the call.
  ASSERT_TRUE(EventSystem::Get().Raycast(Px({0, 0}), hit));
  EXPECT_EQ(hit.gameObject, a);
  Frame();
  // Lies on top of A and was added after the hit test above. Targets remembered from that call
  // would send the tap to A.
  GameObject* b = Element("B", canvas, {0, 0}, {100, 100});
  b->AddComponent<ClickProbe>();
  Tap({0, 0});
  EXPECT_EQ(Joined(), "B:down B:up B:click");
}

}  // namespace
}  // namespace zn::test
