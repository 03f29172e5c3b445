/*
 * Exercises the helpers for transforms, object lifetime, canvas sorting and declared fields on
 * small object trees. The tests build their objects in the shared World, which the fixture resets
 * on both sides so that objects and pending destroys do not carry over. Delayed destruction only
 * shows once the World is stepped, so that test moves time forward by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "game/framework/ext/ReflectionExtension.h"
#include "game/framework/ext/SceneExtension.h"

namespace {

class SceneExtensionTest : public ::testing::Test {
 protected:
  void SetUp() override { zn::World::Get().Reset(); }
  void TearDown() override { zn::World::Get().Reset(); }
};

TEST_F(SceneExtensionTest, HierarchyHelpers) {
  zn::GameObject* root = zn::GameObject::Create("Root");
  zn::GameObject* a = zn::GameObject::Create("A", root);
  zn::GameObject* b = zn::GameObject::Create("B", root);
  zn::GameObject* leaf = zn::GameObject::Create("Leaf", b);
  EXPECT_EQ(TransformExtension::GetPath(leaf->transform()), "Root/B/Leaf");
  EXPECT_EQ(TransformExtension::FindChild(root->transform()), a) << "no predicate: the first child";
  EXPECT_EQ(TransformExtension::FindChild(root->transform(), [](zn::GameObject* g) { return g->name() == "B"; }), b);

  TransformExtension::SetActiveAllChildren(root->transform(), false);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(leaf->activeSelf()) << "not recursive by default";
  // The last argument makes the call recursive, so it reaches Leaf through B even though B is
  // already inactive.
  TransformExtension::SetActiveAllChildren(root->transform(), false, true);
  EXPECT_FALSE(leaf->activeSelf());
  // Switches B alone back on, which leaves one active and one inactive child for the two searches
  // below to tell apart.
  SceneObjectExtension::Active(b);
  EXPECT_EQ(TransformExtension::FindFirstActiveChild(root->transform()), b);
  EXPECT_EQ(TransformExtension::FindFirstInactiveChild(root->transform()), a);
  EXPECT_EQ(TransformExtension::LastSibling(a->transform())->GetSiblingIndex(), 1);
}

TEST_F(SceneExtensionTest, ChainedSettersAndCopyInfo) {
  zn::GameObject* go = zn::GameObject::Create("Go");
  // The setters return the transform they were given, which is what allows nesting: the inner call
  // sets y, then the outer one sets the scale on all three axes from one number.
  zn::Transform* t = TransformExtension::LocalScale(TransformExtension::LocalPositionY(go->transform(), 5), 2.f);
  EXPECT_EQ(t, go->transform());
  EXPECT_EQ(t->localPosition().y, 5);
  EXPECT_EQ(t->localScale().z, 2);
  TransformExtension::LocalEulerAnglesZ(t, 90);
  EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3);

  zn::GameObject* copy = zn::GameObject::Create("Copy");
  // A pivot unlike the source's 0.5, so the check below can see that it was overwritten.
  copy->rectTransform()->pivot = {0, 1};
  // The target comes first and the source second.
  TransformExtension::CopyInfo(copy->transform(), t);
  EXPECT_EQ(copy->transform()->localPosition().y, 5);
  EXPECT_EQ(copy->transform()->localScale().x, 2);
  EXPECT_EQ(copy->rectTransform()->pivot.x, 0.5f) << "the layout comes along";
  TransformExtension::Identity(t);
  EXPECT_EQ(t->localScale().x, 1);
  EXPECT_EQ(t->localPosition().y, 0);
  // Null passes straight through, so a chain that starts from nothing ends with null.
  EXPECT_EQ(TransformExtension::LocalPositionX(nullptr, 1), nullptr);
}

TEST_F(SceneExtensionTest, WordRectAndPositionIn) {
  zn::GameObject* go = zn::GameObject::Create("Box");
  go->rectTransform()->sizeDelta = {100, 50};
  go->transform()->SetPosition({10, 20, 0});
  go->transform()->SetLocalScale({2, 2, 1});
  auto r = TransformExtension::GetWordRect(go->transform());
  ASSERT_TRUE(r);
  // Scaled by 2, the size is 200 by 100. Centred on (10, 20), the lower corner is (10 - 100, 20 -
  // 50).
  EXPECT_FLOAT_EQ(r->x, -90);
  EXPECT_FLOAT_EQ(r->y, -30);
  EXPECT_FLOAT_EQ(r->width, 200);
  EXPECT_FLOAT_EQ(r->height, 100);
  EXPECT_FALSE(TransformExtension::GetWordRect(nullptr));
  EXPECT_FALSE(TransformExtension::GetWordRect(zn::GameObject::Create("Plain", nullptr, false)->transform()));

  struct Case {
    zn::Vec2 at;
    float scale;
    bool inside;
  };
  // The box's right edge is at x = 110. A scale of 0.5 shrinks the tested area about its centre to
  // a half width of 50, which moves the edge to 60, and a point exactly on it counts as inside.
  for (auto c : {Case{{100, 20}, 1, true}, Case{{111, 20}, 1, false}, Case{{60, 20}, 0.5f, true},
                 Case{{61, 20}, 0.5f, false}})
    EXPECT_EQ(TransformExtension::IsPositionIn(go->transform(), c.at, true, c.scale), c.inside) << c.at.x;
}

TEST_F(SceneExtensionTest, DelayedDestroyAndCanvasSorting) {
  zn::GameObject* now = zn::GameObject::Create("Now");
  zn::GameObject* later = zn::GameObject::Create("Later");
  // The references turn false once their object is destroyed. The raw pointers would dangle and
  // must not be used to find out.
  zn::Ref<zn::GameObject> nowRef(now), laterRef(later);
  SceneObjectExtension::DestroyGameObj(now);
  ObjectExtension::Destroy(later, 0.5f);
  zn::World::Get().Step(0.1f, 0.1);
  EXPECT_FALSE(nowRef);
  EXPECT_TRUE(laterRef);
  // Together with the first step this makes 0.6 seconds, far enough past the 0.5 delay that
  // rounding in the sums does not matter.
  for (int i = 0; i < 5; ++i) zn::World::Get().Step(0.1f, 0.1);
  EXPECT_FALSE(laterRef) << "gone once half a second of game time has passed";

  zn::GameObject* panel = zn::GameObject::Create("Panel");
  SceneObjectExtension::ChangeCanvasSorting(panel, "Popup", 7);
  // The test adds no Canvas itself, so it relies on the sorting call to supply one.
  auto* canvas = panel->GetComponent<zn::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->overrideSorting);
  EXPECT_EQ(canvas->sortingOrder, 7);
  // Has to return the Canvas that is already there and not add a second one.
  EXPECT_EQ(SceneObjectExtension::GetComponentNotNull<zn::Canvas>(panel), canvas);
  // Only the override is switched off. The component stays on the panel.
  SceneObjectExtension::ChangeCanvasUnsorting(panel);
  EXPECT_FALSE(canvas->overrideSorting);
}

class Probe : public zn::Component {
  ZN_COMPONENT(Probe, zn::Component)
 public:
  int first = 1;
  float speed = 2;
  int second = 3;
  // Reports the fields by name and by reference, which is why the lookups below can return
  // addresses inside the object. A new field is not found until it is listed here.
  void Fields(zn::FieldVisitor& v) override {
    v("first", first);
    v("speed", speed);
    v("second", second);
  }
  void Ping() {}
  static void Methods(zn::MethodRegistrar<Probe>& r) { r.Add("Ping", &Probe::Ping); }
};
ZN_REGISTER(Probe)

TEST_F(SceneExtensionTest, ReflectionOverDeclaredFieldsAndMethods) {
  auto* p = zn::GameObject::Create("P")->AddComponent<Probe>();
  // An instance answers for its fields and the type answers for its methods, so the same name
  // gives opposite results in the two forms.
  EXPECT_TRUE(ReflectionExtension::HasAttribute(*p, "speed"));
  EXPECT_FALSE(ReflectionExtension::HasAttribute(*p, "Ping"));
  EXPECT_TRUE(ReflectionExtension::HasAttribute(Probe::StaticType(), "Ping"));
  EXPECT_FALSE(ReflectionExtension::HasAttribute(Probe::StaticType(), "speed"));
  EXPECT_EQ(ReflectionExtension::GetFirstAttribute<float>(*p), &p->speed);
  // The float between the two ints is skipped, and the declared order is kept.
  auto ints = ReflectionExtension::GetAttributes<int>(*p);
  ASSERT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints[1].first, "second");
  EXPECT_EQ(ints[1].second, &p->second);
  EXPECT_EQ(ReflectionExtension::GetFirstAttribute<std::string>(*p), nullptr);
}

}  // namespace
