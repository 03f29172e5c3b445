/*
 * Checks anchor and pivot presets, two animated or switching buttons, and the life cycle of a
 * dialog. The widget tests build elements on a test canvas, inject pointer or key input and step a
 * frame so that it takes effect. Animations are moved on with Tweens::Step where a test needs an
 * exact moment. The dialog tests use a subclass that counts its sounds and can switch its opening
 * animation on.
 */
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/widgets/Dialog.h"
#include "game/framework/widgets/JellyButton.h"
#include "game/framework/widgets/LayoutUtil.h"
#include "game/framework/widgets/TwoStatusButton.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace zn;
using Anchor = LayoutUtil::LayoutAnchorType;
using Pivot = LayoutUtil::LayoutPivotType;

namespace {

TEST(LayoutUtil, PresetsPutAnchorsAndPivotsWhereTheirNamesSay) {
  // Anchors are fractions of the parent with y pointing up, so the top edge is 1. The last field
  // is the pivot chosen when the caller names none; an axis that stretches gets its middle, so
  // TopStretch gives CenterTop.
  struct Case { Anchor a; Vec2 min, max; Pivot adjusted; };
  const Case cases[] = {
      {Anchor::TopLeft, {0, 1}, {0, 1}, Pivot::LeftTop},
      {Anchor::TopCenter, {0.5f, 1}, {0.5f, 1}, Pivot::CenterTop},
      {Anchor::TopStretch, {0, 1}, {1, 1}, Pivot::CenterTop},
      {Anchor::MiddleRight, {1, 0.5f}, {1, 0.5f}, Pivot::RightCenter},
      {Anchor::MiddleStretch, {0, 0.5f}, {1, 0.5f}, Pivot::Center},
      {Anchor::BottomLeft, {0, 0}, {0, 0}, Pivot::LeftBottom},
      {Anchor::BottomStretch, {0, 0}, {1, 0}, Pivot::CenterBottom},
      {Anchor::StretchLeft, {0, 0}, {0, 1}, Pivot::LeftCenter},
      {Anchor::StretchRight, {1, 0}, {1, 1}, Pivot::RightCenter},
      {Anchor::Stretch, {0, 0}, {1, 1}, Pivot::Center},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(int(c.a));
    Vec2 min, max;
    LayoutUtil::AnchorsOf(c.a, min, max);
    EXPECT_EQ(min, c.min);
    EXPECT_EQ(max, c.max);
    EXPECT_EQ(LayoutUtil::GetAdjustPivotFromAnchor(c.a), c.adjusted);
  }
  // 42 matches no preset, which exercises the fallback to Center.
  EXPECT_EQ(LayoutUtil::GetAdjustPivotFromAnchor(static_cast<Anchor>(42)), Pivot::Center);
  EXPECT_EQ(LayoutUtil::PivotOf(Pivot::LeftTop), Vec2(0, 1));
  EXPECT_EQ(LayoutUtil::PivotOf(Pivot::RightBottom), Vec2(1, 0));
  EXPECT_EQ(LayoutUtil::PivotOf(Pivot::CenterBottom), Vec2(0.5f, 0));

  World::Get().Reset();
  GameObject* g = GameObject::Create("R");
  // No pivot is passed, so it follows from the anchor: TopStretch gives CenterTop, (0.5, 1).
  LayoutUtil::ChangeAnchorAndPivot(g->rectTransform(), Anchor::TopStretch);
  EXPECT_EQ(g->rectTransform()->anchorMin, Vec2(0, 1));
  EXPECT_EQ(g->rectTransform()->anchorMax, Vec2(1, 1));
  EXPECT_EQ(g->rectTransform()->pivot, Vec2(0.5f, 1));
  // An explicit pivot wins over the Center that Stretch would choose.
  LayoutUtil::ChangeAnchorAndPivot(g->rectTransform(), Anchor::Stretch, Pivot::LeftBottom);
  EXPECT_EQ(g->rectTransform()->pivot, Vec2(0, 0));
  LayoutUtil::ChangeAnchorAndPivot(nullptr, Anchor::Stretch);  // ignored
  World::Get().Reset();
}

class WidgetScene : public test::UiScene {
 protected:
  // Press and release are separated by a frame, so that the widget sees them one after the other.
  void TapAt(Vec2 at) {
    Input::InjectPointerDown(0, Px(at));
    Frame();
    Input::InjectPointerUp(0, Px(at));
    Frame();
  }
  static std::shared_ptr<Sprite> MakeSprite(const std::string& id) {
    return std::make_shared<Sprite>(id, 4, 4, 100.0f, Vec4{}, nullptr);
  }
};

TEST_F(WidgetScene, TwoStatusButtonFlipsItsPicture) {
  GameObject* g = Element("Btn", canvas, {0, 0}, {100, 100}, false);
  auto* img = g->AddComponent<Image>();
  auto on = MakeSprite("on"), off = MakeSprite("off");
  img->sprite = on;
  g->AddComponent<Button>();
  auto* two = g->AddComponent<TwoStatusButton>();
  // Just the inactive picture is handed over. The active one is whatever the image already shows,
  // which is why the second tap has to bring back the first sprite.
  two->inactiveSprite = off;
  Frame();
  TapAt({0, 0});
  EXPECT_FALSE(two->isActive);
  EXPECT_EQ(img->sprite, off);
  TapAt({0, 0});
  EXPECT_TRUE(two->isActive);
  EXPECT_EQ(img->sprite, on);
}

TEST_F(WidgetScene, JellyButtonSquashesAndWobblesBack) {
  GameObject* g = Element("Jelly", canvas, {0, 0}, {100, 100});
  // A starting scale other than 1 shows that the effect multiplies the original scale and does not
  // overwrite it.
  g->transform()->SetLocalScale({2, 2, 2});
  auto* jelly = g->AddComponent<JellyButton>();
  int downs = 0, ups = 0;
  jelly->onPointDownEvent.AddListener([&] { ++downs; });
  jelly->onPointUpEvent.AddListener([&] { ++ups; });
  Frame();
  Input::InjectPointerDown(0, Px({0, 0}));
  Frame();
  EXPECT_EQ(downs, 1);
  Tweens::Step(0.2f);
  // The press grows the button by a tenth: 2 * 1.1 = 2.2.
  EXPECT_NEAR(g->transform()->localScale().x, 2.2f, 1e-4f);
  Input::InjectPointerUp(0, Px({0, 0}));
  Frame();  // the release frame already plays 1/60 s of the wobble
  // 0.8 at 0.1 s, 1.05 at 0.19 s, 0.9 at 0.27 s, 1.02 at 0.34 s, back to 1 at 0.40 s (times the origin 2).
  struct Mark { float t; float scale; };
  float elapsed = 1.0f / 60;
  for (Mark m : {Mark{0.1f, 1.6f}, Mark{0.19f, 2.1f}, Mark{0.27f, 1.8f}, Mark{0.34f, 2.04f}}) {
    // Marks are measured from the release, while Step takes a difference. The first call therefore
    // advances 0.1 s less the 1/60 s already played.
    Tweens::Step(m.t - elapsed);
    elapsed = m.t;
    EXPECT_NEAR(g->transform()->localScale().x, m.scale, 1e-3f) << m.t;
    EXPECT_EQ(ups, 0);
  }
  // 0.34 + 0.0601 is just past the 0.40 s end. The up event fires here, when the wobble is over,
  // and not at the release.
  Tweens::Step(0.0601f);
  EXPECT_NEAR(g->transform()->localScale().x, 2.0f, 1e-4f);
  EXPECT_EQ(ups, 1);
}

// A dialog whose opening takes openAnimationTime and that counts its hooks.
class TestDialog : public Dialog {
  ZN_COMPONENT(TestDialog, Dialog)
 public:
  int openSounds = 0, closeSounds = 0;
  bool animateOpen = false;

 protected:
  void PlayOpenSound() override { ++openSounds; }
  void PlayCloseSound() override { ++closeSounds; }
  Tween GetOpenAnimation() override {
    // An empty tween means there is nothing to wait for, and the dialog becomes Opened straight
    // away.
    if (!animateOpen) return {};
    return Tweens::Scale(content, 1.0f, openAnimationTime).From(0.0f);
  }
};
const TypeInfo& TestDialog::StaticType() { return MakeTypeInfo<TestDialog>("TestDialog", &Dialog::StaticType()); }

class DialogTest : public WidgetScene {
 protected:
  // Builds the tree the dialog expects: a background on the root, a child named Fit and Content
  // beneath it. The root starts detached so that its active state is settled before it joins the
  // canvas. animateOpen is set after the component is added, so it affects openings that start
  // later.
  TestDialog* MakeDialog(bool animate, bool active = true) {
    auto root = GameObject::CreateDetached("Dialog");
    root->SetActive(active);
    GameObject* raw = root.get();
    raw->rectTransform()->sizeDelta = {750, 1000};
    raw->AddComponent<test::TestGraphic>();  // the blank background
    GameObject::Attach(std::move(root), canvas);
    GameObject* fitObj = GameObject::Create("Fit", raw);
    GameObject* c = Element("Content", fitObj, {0, 0}, {300, 300});
    (void)c;
    auto* d = raw->AddComponent<TestDialog>();
    d->animateOpen = animate;
    return d;
  }
};

TEST_F(DialogTest, OpensClosesAndReportsEachStep) {
  TestDialog* d = MakeDialog(false, false);
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::None);  // not created until first active
  std::vector<std::string> log;
  // Handlers may be registered while the dialog is still inactive; the Open below calls them.
  d->OnOpen([&] { log.push_back("open"); })->OnOpend([&](Dialog*) { log.push_back("opened"); });
  d->OnClose([&] { log.push_back("close"); })->OnDestroy([&](Dialog*) { log.push_back("destroy"); });
  d->Open();
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opened);
  ASSERT_NE(d->content, nullptr);
  EXPECT_EQ(d->content->gameObject()->name(), "Content");  // found under Fit
  EXPECT_EQ(d->fit->gameObject()->name(), "Fit");
  EXPECT_EQ(d->openSounds, 1);
  d->Close();
  EXPECT_EQ(d->closeSounds, 1);
  // Must be read before the next frame, because the dialog is destroyed at the end of it and d
  // then dangles.
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Closed);
  Frame();  // destroyed at the end of the frame
  EXPECT_EQ(log, (std::vector<std::string>{"open", "opened", "close", "destroy"}));
}

TEST_F(DialogTest, CloseWhileOpeningDoesNothing) {
  TestDialog* d = MakeDialog(true);
  d->openAnimationTime = 0.5f;
  // Toggling the object starts an opening with animateOpen and the 0.5 s duration already in
  // place.
  d->gameObject()->SetActive(false);
  d->gameObject()->SetActive(true);
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opening);
  EXPECT_TRUE(d->IsOpened());
  // The request is dropped, not queued: once the animation is over the dialog stays Opened until
  // Close is called again.
  d->Close();
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opening);
  Tweens::Step(0.6f);
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opened);
  EXPECT_FALSE(d->IsOpened());
  d->Close();
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Closed);
}

TEST_F(DialogTest, BlankTapClosesButAChildTapDoesNot) {
  TestDialog* d = MakeDialog(false);
  d->closeByClickBlank = true;
  // Keeps the object alive after closing, so its state can still be read below.
  d->destroyOnClose = false;
  Frame();
  TapAt({0, 0});  // on Content
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opened);
  // The background reaches 375 by 500 from the centre and Content just 150 each way, so this point
  // hits the background alone.
  TapAt({300, 400});  // on the background
  EXPECT_FALSE(d->gameObject()->activeSelf());
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Closed);
}

TEST_F(DialogTest, BackKeyClosesAndDisableDropsHandlers) {
  TestDialog* d = MakeDialog(false);
  d->destroyOnClose = false;
  int opened = 0;
  d->OnOpend([&](Dialog*) { ++opened; });
  Frame();
  Input::InjectKey(KeyCode::Escape, true);
  Frame();
  // The key is released so that the later press counts as a new one.
  Input::InjectKey(KeyCode::Escape, false);
  EXPECT_FALSE(d->gameObject()->activeSelf());
  // Closing without destroying only deactivates the dialog, so the same object can be opened
  // again.
  d->Open();
  EXPECT_EQ(opened, 0);  // registered before the disable: gone
  EXPECT_EQ(d->dialogStatus, Dialog::DialogStatus::Opened);
  d->closeByBack = false;
  Input::InjectKey(KeyCode::Escape, true);
  Frame();
  Input::InjectKey(KeyCode::Escape, false);
  EXPECT_TRUE(d->gameObject()->activeSelf());
}

TEST_F(DialogTest, IgnoringTheRaycasterLetsTapsThrough) {
  TestDialog* d = MakeDialog(false);
  d->closeByClickBlank = true;
  int closes = 0;
  d->OnClose([&] { ++closes; });
  // The dialog no longer receives pointer hits, so a tap on its blank area cannot close it.
  d->SetIgnoreRaycaster(true);
  Frame();
  TapAt({300, 400});
  EXPECT_EQ(closes, 0);
  d->SetIgnoreRaycaster(false);
  TapAt({300, 400});
  // Counted in a local variable, since destroyOnClose was not turned off and d may be gone after
  // the tap's frames.
  EXPECT_EQ(closes, 1);
}

}  // namespace
