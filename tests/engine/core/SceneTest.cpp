/*
 * Exercises the scene graph through the shared World: component callbacks, activation, deferred
 * destruction, parenting, transforms and clocks. Probe components append label-prefixed callback
 * names to the fixture's log, and tests compare that log before and after Frame() steps the world.
 * Activation callbacks arrive inside the call that causes them, whereas Start, Update and the
 * release of destroyed objects wait for a step. World outlives a test, so it is reset around each
 * one, and the clock test at the end does this without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"

using namespace zn;

namespace {

// Null outside a running fixture, so a Probe that is called back during a reset logs nothing.
std::vector<std::string>* gLog = nullptr;

class Probe : public Component {
  ZN_COMPONENT(Probe, Component)
 public:
  std::string label = "p";
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { if (logUpdates) Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool logUpdates = false;
  void Note(const char* what) { if (gLog) gLog->push_back(label + "." + what); }
};
ZN_REGISTER(Probe)

class SceneTest : public ::testing::Test {
 protected:
  // World is reset before the log is attached, so callbacks from leftover objects can't land in
  // the new test's log.
  void SetUp() override { World::Get().Reset(); gLog = &log; }
  // Detached here because the log dies with the fixture while the global pointer lives on.
  void TearDown() override { gLog = nullptr; World::Get().Reset(); }
  void Frame() { World::Get().Step(1.0f / 60, 1.0 / 60); }
  std::vector<std::string> log;
};

TEST_F(SceneTest, LifecycleOrder) {
  struct Case {
    const char* name;
    bool activeAtAdd;
    std::vector<std::string> afterAdd, afterFrame;
  };
  const Case cases[] = {
      {"active", true, {"p.Awake", "p.OnEnable"}, {"p.Awake", "p.OnEnable", "p.Start", "p.Update"}},
      {"inactive", false, {}, {}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Drops whatever the removal of the previous case's object logged.
    log.clear();
    GameObject* g = GameObject::Create("g");
    g->SetActive(tc.activeAtAdd);
    auto* p = g->AddComponent<Probe>();
    // Setting this after AddComponent is early enough, because Update first runs in the next
    // frame.
    p->logUpdates = true;
    EXPECT_EQ(log, tc.afterAdd);
    Frame();
    EXPECT_EQ(log, tc.afterFrame);
    GameObject::Destroy(g);
    // Destroy is deferred, so one more frame is needed to remove the object before the next case
    // starts.
    Frame();
  }
}

TEST_F(SceneTest, CreationEntryDeferredUntilFirstActivation) {
  GameObject* g = GameObject::Create("g");
  g->SetActive(false);
  g->AddComponent<Probe>();
  EXPECT_TRUE(log.empty());
  g->SetActive(true);
  // Awake is held back together with OnEnable, and the first activation runs both in this order.
  EXPECT_EQ(log, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  g->SetActive(false);
  EXPECT_EQ(log.back(), "p.OnDisable");
}

// An enable entry that switches other objects on and off runs inside the outer activation: the outer
// one still reaches every object of its own subtree.
class Switcher : public Component {
  ZN_COMPONENT(Switcher, Component)
 public:
  GameObject* on = nullptr;
  GameObject* off = nullptr;
  void OnEnable() override {
    if (on) on->SetActive(true);
    if (off) off->SetActive(false);
  }
};
ZN_REGISTER(Switcher)

TEST_F(SceneTest, NestedActivationReachesEveryObject) {
  GameObject* other = GameObject::Create("other");
  GameObject* gone = GameObject::Create("gone");
  other->SetActive(false);
  auto* po = other->AddComponent<Probe>();
  po->label = "other";
  gone->AddComponent<Probe>()->label = "gone";
  GameObject* root = GameObject::Create("root");
  // Kept inactive while it is built, so the Switcher's OnEnable can't run before on and off are
  // set.
  root->SetActive(false);
  auto* sw = root->AddComponent<Switcher>();
  sw->on = other;
  sw->off = gone;
  for (int i = 0; i < 3; ++i) {
    std::string name = "c" + std::to_string(i);
    GameObject::Create(name, root)->AddComponent<Probe>()->label = name;
  }
  // The first round is also the first activation of other, so its Awake runs too; the second
  // covers plain re-enabling.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    log.clear();
    root->SetActive(true);
    // Looks for presence only: the order between objects and extra entries such as Awake don't
    // matter here.
    for (const char* want : {"other.OnEnable", "gone.OnDisable", "c0.OnEnable", "c1.OnEnable", "c2.OnEnable"})
      EXPECT_NE(std::find(log.begin(), log.end(), want), log.end()) << want;
    // Puts the objects back in their starting states, so the next round has something to toggle
    // again.
    root->SetActive(false);
    other->SetActive(false);
    gone->SetActive(true);
  }
}

TEST_F(SceneTest, ComponentCreatedDuringFrameStartsNextFrame) {
  GameObject* g = GameObject::Create("g");
  Frame();
  auto* p = g->AddComponent<Probe>();
  p->logUpdates = true;
  // Drops Awake and OnEnable, which AddComponent logged at once because g is active.
  log.clear();
  World::Get().AddHook(FramePhase::AfterUpdate, [] {});
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"p.Start", "p.Update"}));
}

TEST_F(SceneTest, DeferredDestroyAndEmptyReferences) {
  GameObject* g = GameObject::Create("g");
  GameObject* child = GameObject::Create("c", g);
  auto* p = child->AddComponent<Probe>();
  Ref<GameObject> rg(g), rc(child);
  Ref<Probe> rp(p);
  // Only the parent is destroyed by name; the child and its Probe go with it, as rc and rp show
  // after the frame.
  GameObject::Destroy(g);
  EXPECT_TRUE(rg);  // readable until the end of the frame
  EXPECT_EQ(g->Find("c"), child);
  Frame();
  EXPECT_FALSE(rg);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rp);
  // A Ref to a destroyed object yields null, while the raw pointers g, child and p must not be
  // used after that frame.
  EXPECT_EQ(rp.get(), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "p.OnDestroy"), log.end());
}

TEST_F(SceneTest, FindSiblingsAndReparenting) {
  GameObject* root = GameObject::Create("root", nullptr, false);
  GameObject* a = GameObject::Create("a", root, false);
  GameObject* b = GameObject::Create("b", root, false);
  GameObject* bc = GameObject::Create("c", b, false);
  bc->SetActive(false);
  EXPECT_EQ(root->Find("b/c"), bc);  // inactive objects are found too
  EXPECT_EQ(root->Find("b/x"), nullptr);
  // b moves from index 1 to 0 and pushes a to 1.
  b->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 1);

  a->transform()->SetLocalPosition({10, 0, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  a->transform()->SetLocalEulerAngles({0, 0, 90});
  GameObject* leaf = GameObject::Create("leaf", nullptr, false);
  leaf->transform()->SetPosition({10, 5, 0});

  leaf->SetParent(a, true);  // keep world pose
  EXPECT_EQ(leaf->transform()->position(), Vec3(10, 5, 0));
  // The world offset from a is (0, 5, 0). Undoing a's quarter turn about z gives (5, 0, 0), and
  // dividing by its scale of 2 gives (2.5, 0, 0). The leaf's own scale becomes 1 / 2 for the same
  // reason.
  EXPECT_EQ(leaf->transform()->localPosition(), Vec3(2.5f, 0, 0));
  EXPECT_NEAR(leaf->transform()->localScale().x, 0.5f, 1e-5);

  leaf->SetParent(b, false);  // keep local values
  EXPECT_EQ(leaf->transform()->localPosition(), Vec3(2.5f, 0, 0));
  EXPECT_EQ(leaf->parent(), b);
}

TEST_F(SceneTest, EulerReadBackInRange) {
  struct Case { Vec3 set, expect; };
  const Case cases[] = {
      {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{30, 0, 0}, {30, 0, 0}},
      {{-30, 0, 0}, {330, 0, 0}}, {{10, 20, 30}, {10, 20, 30}}, {{0, 0, 180}, {0, 0, 180}},
  };
  for (auto& c : cases) {
    // The angles pass through a quaternion, which doesn't keep whole turns: 450 reads back as 90
    // and -90 as 270.
    Vec3 e = Quat::Euler(c.set).EulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.f);
      EXPECT_LT(e[i], 360.f);
      // The comparison doesn't wrap, so an angle set to 0 must not come back as 359.9999.
      EXPECT_NEAR(e[i], c.expect[i], 1e-3) << "axis " << i;
    }
  }
}

TEST_F(SceneTest, RectTransformAnchors) {
  GameObject* canvas = GameObject::Create("canvas");
  auto* cr = canvas->rectTransform();
  cr->sizeDelta = {750, 1334};
  GameObject* child = GameObject::Create("child", canvas);
  auto* r = child->rectTransform();
  // The insets are left, bottom, right and top: 750 - 10 - 30 = 710 wide and 1334 - 20 - 40 = 1274
  // high.
  r->SetStretch(10, 20, 30, 40);
  EXPECT_EQ(r->size(), Vec2(710, 1274));
  Rect rc = r->rect();
  // The rect is measured from the transform's own centre, so its left edge is at -710 / 2.
  EXPECT_NEAR(rc.x, -355, 1e-4);
  // Its centre sits at the middle of the inset area.
  EXPECT_EQ(r->localPosition(), Vec3((10 - 30) / 2.0f, (20 - 40) / 2.0f, 0));
  r->SetAnchors({0, 1}, {0, 1});
  r->sizeDelta = {100, 100};
  r->SetAnchoredPosition({50, -50});
  // Both anchors now sit at the canvas's top left corner, which is (-375, 667) from its centre,
  // and the anchored position is added to that.
  EXPECT_EQ(r->localPosition(), Vec3(-375 + 50, 667 - 50, 0));
}

TEST_F(SceneTest, RotateAroundTurnsPositionAndFacingInWorldSpace) {
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  GameObject* g = GameObject::Create("g", parent);
  Transform* t = g->transform();
  t->SetPosition({12, 0, 0});
  // A quarter turn about z through (11, 0): one unit right of the point becomes one unit above it.
  t->RotateAround({11, 0, 0}, {0, 0, 1}, 90);
  EXPECT_NEAR(Vec3::Distance(t->position(), {11, 1, 0}), 0, 1e-5);
  EXPECT_NEAR(t->eulerAngles().z, 90, 1e-3);
  EXPECT_NEAR(Vec3::Distance(t->TransformDirection({1, 0, 0}), {0, 1, 0}), 0, 1e-5) << "it faces the way it turned";
  // World (11, 1) less the parent's (10, 0) is (1, 1), halved by the parent's scale of 2.
  EXPECT_NEAR(Vec3::Distance(t->localPosition(), {0.5f, 0.5f, 0}), 0, 1e-5) << "under a scaled parent";
  // Negative angles turn back; four quarter turns come home.
  t->RotateAround({11, 0, 0}, {0, 0, 1}, -90);
  EXPECT_NEAR(Vec3::Distance(t->position(), {12, 0, 0}), 0, 1e-5);
  // The tolerance below is wider than for a single turn, since rounding from four turns adds up.
  for (int i = 0; i < 4; ++i) t->RotateAround({0, 0, 0}, {0, 1, 0}, 90);
  EXPECT_NEAR(Vec3::Distance(t->position(), {12, 0, 0}), 0, 1e-4);
  EXPECT_EQ(t->rotation(), Quat::Identity());
  // A point on the axis stays where it is and only turns.
  t->RotateAround({12, 0, 0}, {0, 0, 1}, 45);
  EXPECT_NEAR(Vec3::Distance(t->position(), {12, 0, 0}), 0, 1e-5);
  EXPECT_NEAR(t->eulerAngles().z, 45, 1e-3);
}

}  // namespace

namespace {
// An hour of frames at 60 per second: the clocks add up in double, so they read an hour, not an
// hour give or take seconds.
TEST(GameClock, AnHourOfFramesReadsAnHour) {
  World::Get().Reset();
  const int frames = 60 * 3600;
  for (int i = 0; i < frames; ++i) World::Get().Step(1.0f / 60, 1.0 / 60);
  EXPECT_NEAR(Time::timeAsDouble, 3600.0, 1e-3);
  // Near 3600 neighbouring floats are about 0.00024 apart, so this tolerance allows only about
  // four such steps.
  EXPECT_NEAR(Time::time, 3600.0f, 1e-3f);
  EXPECT_NEAR(Time::unscaledTime, 3600.0f, 1e-3f);
  EXPECT_NEAR(Time::fixedTimeAsDouble, 3600.0, 0.02 + 1e-3);
  World::Get().Reset();
  EXPECT_EQ(Time::timeAsDouble, 0.0);
}
}  // namespace
