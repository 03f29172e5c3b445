/*
 * Exercises buttons, scroll views, a scrollbar and a toggle, mostly through injected pointer
 * events, and checks callbacks, tints and positions. Tests that scroll start from MakeScroll,
 * whose button sits inside the content so that a tap and a drag compete for the same press. Drags
 * are injected as at least two moves with a frame after each, because the first move is used up in
 * starting the drag.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestScene.h"

namespace zn::test {
namespace {

class WidgetTest : public UiScene {
 public:
  void Tap(Vec2 at) {
    Input::InjectPointerDown(0, Px(at));
    Frame();
    Input::InjectPointerUp(0, Px(at));
    Frame();
  }
  // A vertical scroll view 400x400 at the centre with content 400x1200 holding one button.
  struct Scroll {
    ScrollRect* view;
    RectTransform* content;
    Button* button;
  };
  Scroll MakeScroll() {
    GameObject* v = Element("View", canvas, {0, 0}, {400, 400});
    v->AddComponent<RectMask2D>();
    auto* sr = v->AddComponent<ScrollRect>();
    GameObject* c = Element("Content", v, {0, 0}, {400, 1200}, false);
    RectTransform* cr = c->rectTransform();
    // The content hangs from the top edge of the view, so its anchored y is the distance scrolled:
    // 0 shows the top and 1200 - 400 = 800 the bottom.
    cr->anchorMin = {0.5f, 1};
    cr->anchorMax = {0.5f, 1};
    cr->pivot = {0.5f, 1};
    cr->SetAnchoredPosition({0, 0});
    sr->content = cr;
    sr->horizontal = false;
    GameObject* b = Element("Button", c, {0, -100}, {300, 100});
    // The button's centre is 100 below the content's top; with the view's top at 200 that is
    // layout y 100, and the button covers 50 to 150.
    b->rectTransform()->anchorMin = b->rectTransform()->anchorMax = {0.5f, 1};
    return {sr, cr, b->AddComponent<Button>()};
  }
};

TEST_F(WidgetTest, ButtonClickTintAndInteractable) {
  GameObject* b = Element("B", canvas, {0, 0}, {200, 100});
  Graphic* g = b->GetComponent<Graphic>();
  g->SetColor({1, 0.5f, 1, 1});
  auto* button = b->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frame();

  Input::InjectPointerDown(0, Px({0, 0}));
  Frame();
  // The tint multiplies the graphic's own colour: 0.5 * 0.78 = 0.39, with alpha left at 1.
  EXPECT_EQ(g->color(), (Color{0.78f, 0.39f, 0.78f, 1}));  // pressed tint
  Input::InjectPointerUp(0, Px({0, 0}));
  Frame();
  EXPECT_EQ(g->color(), (Color{1, 0.5f, 1, 1}));
  EXPECT_EQ(clicks, 1);

  // A long press still clicks: no duration limit.
  Input::InjectPointerDown(0, Px({0, 0}));
  Frame(120);
  Input::InjectPointerUp(0, Px({0, 0}));
  Frame();
  EXPECT_EQ(clicks, 2);

  // Not interactable: no click, and the button still blocks what lies below.
  GameObject* under = Element("Under", canvas, {0, 0}, {400, 400});
  // Created last, it would lie on top of the button and take the tap itself; as first sibling it
  // lies below.
  under->transform()->SetAsFirstSibling();
  auto* underButton = under->AddComponent<Button>();
  int underClicks = 0;
  underButton->onClick.AddListener([&] { ++underClicks; });
  button->SetInteractable(false);
  Frame();
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(underClicks, 0);
  EXPECT_EQ(g->color(), (Color{1, 0.5f, 1, 1}));

  // A colour set by game code while pressed is kept at release.
  button->SetInteractable(true);
  Input::InjectPointerDown(0, Px({0, 0}));
  Frame();
  g->SetColor(Color::Red());
  Input::InjectPointerUp(0, Px({0, 0}));
  Frame();
  EXPECT_EQ(g->color(), Color::Red());
}

TEST_F(WidgetTest, CanvasGroupMakesButtonsNonInteractable) {
  GameObject* panel = Element("Panel", canvas, {0, 0}, {400, 400}, false);
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* button = Element("B", panel, {0, 0}, {200, 100})->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  group->interactable = false;
  Frame();
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  group->interactable = true;
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ScrollDragCancelsButtonClickButTapClicks) {
  Scroll s = MakeScroll();
  int clicks = 0;
  s.button->onClick.AddListener([&] { ++clicks; });
  Frame();
  Vec2 onButton{0, 100};  // the button sits 100 below the content top (200 in the view)
  Tap(onButton);
  EXPECT_EQ(clicks, 1);

  Input::InjectPointerDown(0, Px(onButton));
  Frame();
  EXPECT_TRUE(s.button->isPressed());
  // Five moves of 20, one per frame: the first starts the drag, and the other four carry the
  // content 4 * 20 = 80.
  for (int i = 1; i <= 5; ++i) {
    Input::InjectPointerMove(0, Px(onButton + Vec2{0, 20.0f * i}));
    Frame();
  }
  EXPECT_FALSE(s.button->isPressed());  // the scroll view took the drag
  EXPECT_TRUE(s.view->dragging());
  // Followed the finger from where the drag began (20 px in, past the threshold).
  EXPECT_NEAR(s.content->anchoredPosition().y, 80, 0.5f);
  Input::InjectPointerUp(0, Px(onButton + Vec2{0, 100}));
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(s.view->dragging());
  // Inertia carries it further, then it stops inside the bounds.
  float atRelease = s.content->anchoredPosition().y;
  Frame();
  EXPECT_GT(s.content->anchoredPosition().y, atRelease);
  // Ten seconds of frames let the movement die down to zero velocity; 800 is the furthest scroll,
  // plus half a unit of tolerance.
  Frame(600);
  EXPECT_EQ(s.view->velocity(), Vec2(0, 0));
  EXPECT_LE(s.content->anchoredPosition().y, 800.5f);
}

TEST_F(WidgetTest, ElasticEdgeSpringsBackAndClampedNeverPasses) {
  Scroll s = MakeScroll();
  Frame();
  // Pull down past the top: the content follows with resistance, then springs back to 0.
  Input::InjectPointerDown(0, Px({0, 0}));
  Frame();
  // The press at the centre misses the button. The first 20 start the drag, so without resistance
  // the content would end at -220 + 20 = -200, which is why the pull must stay above that.
  Input::InjectPointerMove(0, Px({0, -20}));
  Frame();
  Input::InjectPointerMove(0, Px({0, -220}));
  Frame();
  float pulled = s.content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  Input::InjectPointerUp(0, Px({0, -220}));
  Frame(120);
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.5f);

  // The first half ran with the view's default movement type; now the same drag must leave the
  // content at 0 even while the pointer is held.
  s.view->movementType = ScrollRect::MovementType::Clamped;
  Input::InjectPointerDown(0, Px({0, 0}));
  Frame();
  Input::InjectPointerMove(0, Px({0, -20}));
  Frame();
  Input::InjectPointerMove(0, Px({0, -220}));
  Frame();
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 0.01f);
  Input::InjectPointerUp(0, Px({0, -200}));
  Frame();
}

TEST_F(WidgetTest, NormalizedPositionAndScrollbar) {
  Scroll s = MakeScroll();
  GameObject* bar = Element("Bar", canvas, {250, 0}, {20, 400});
  auto* sb = bar->AddComponent<Scrollbar>();
  // Bottom to top makes a bar value of 1 mean the top, which matches the normalized position.
  sb->direction = Scrollbar::Direction::BottomToTop;
  GameObject* handle = Element("Handle", bar, {0, 0}, {20, 20});
  sb->handleRect = handle->rectTransform();
  s.view->verticalScrollbar = sb;
  s.view->SetEnabled(false);
  s.view->SetEnabled(true);  // hooks the bar
  std::vector<Vec2> changes;
  s.view->onValueChanged.AddListener([&](Vec2 v) { changes.push_back(v); });
  Frame();
  EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4);  // top shown
  s.view->SetVerticalNormalizedPosition(0);
  // The normalized position is 1 - y / 800, so 0 gives 800. The content moves at once, before any
  // frame is stepped.
  EXPECT_NEAR(s.content->anchoredPosition().y, 800, 0.01f);
  Frame();
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 0, 1e-4);
  EXPECT_NEAR(sb->value(), 0, 1e-4);
  EXPECT_NEAR(sb->size(), 400.0f / 1200, 1e-4);
  // Moving the bar moves the content.
  sb->SetValue(0.5f);
  EXPECT_NEAR(s.content->anchoredPosition().y, 400, 0.01f);
  // Setting the content directly (paging) is reported as a change.
  changes.clear();
  s.content->SetAnchoredPosition({0, 200});
  Frame();
  ASSERT_EQ(changes.size(), 1u);
  // 1 - 200 / 800 = 0.75.
  EXPECT_NEAR(changes[0].y, 0.75f, 1e-4);
}

TEST_F(WidgetTest, ToggleFlipsOnClick) {
  GameObject* t = Element("T", canvas, {0, 0}, {100, 100});
  auto* toggle = t->AddComponent<Toggle>();
  // While shown, the mark is a raycast target over the tap point, so a click on it must reach the
  // toggle on its parent.
  GameObject* mark = Element("Mark", t, {0, 0}, {50, 50});
  toggle->graphic = mark->GetComponent<Graphic>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Frame();
  Tap({0, 0});
  Tap({0, 0});
  // The first report is false because the toggle starts on; the second click turns it on again, so
  // the mark ends up shown.
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(mark->GetComponent<Graphic>()->enabled());
}

}  // namespace
}  // namespace zn::test
