/*
 * Plays motion that is set up as data rather than code: a tween described by component fields, and
 * keyframed clips picked by name. The tests fill in the components, advance the world in frames of
 * 1/60 s and compare the transforms with values worked out from the timings, so 30 frames stand
 * for half a second. The world is shared state, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Animation.h"
#include "engine/tween/TweenAnimation.h"

using namespace zn;

namespace {

struct NameCollector : FieldVisitor {
  std::set<std::string> names;
  void Visit(const char* name, const FieldRef&) override { names.insert(name); }
};

// Stands in for a picture component: takes a sprite id through its registered method.
class SpriteProbe : public Component {
  ZN_COMPONENT(SpriteProbe, Component)
 public:
  std::string sprite;
  void SetSprite(const std::string& s) { sprite = s; }
  static void Methods(MethodRegistrar<SpriteProbe>& r) { r.Add("SetSprite", &SpriteProbe::SetSprite); }
};
ZN_REGISTER(SpriteProbe)

class TweenAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  void Frames(int n) { for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 60, 1.0 / 60); }
};

TEST_F(TweenAnimationTest, AuthoredTweenPlaysRestartsAndIsCallable) {
  GameObject* g = GameObject::Create("basket", nullptr, false);
  // The fields are filled in while the object is inactive, because enabling it starts the tween
  // and would otherwise use default values.
  g->SetActive(false);
  auto* a = g->AddComponent<TweenAnimation>();
  a->animationType = TweenAnimationType::LocalMoveY;
  a->endValueFloat = 30;
  a->duration = 0.5f;
  a->ease = Ease::Linear;
  a->isRelative = true;
  int completes = 0;
  a->onComplete.AddListener([&] { ++completes; });
  g->SetActive(true);  // autoPlay on enable
  Frames(30);
  EXPECT_NEAR(g->transform()->localPosition().y, 30, 1e-3);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(a->tween().IsActive());  // kept for replays

  // Restart from code or a wired call replays from the same start (relative, no drift).
  const MethodInfo* restart = a->Type().FindMethod("DORestart");
  ASSERT_NE(restart, nullptr);
  restart->call(a, {});
  EXPECT_NEAR(g->transform()->localPosition().y, 0, 1e-3);
  // 15 frames are half of the 0.5 s, hence y = 15. One frame moves y by 1, so the 0.6 tolerance
  // after the pause would notice even a single frame of drift.
  Frames(15);
  EXPECT_NEAR(g->transform()->localPosition().y, 15, 0.6);
  a->DOPause();
  Frames(10);
  EXPECT_NEAR(g->transform()->localPosition().y, 15, 0.6);
  EXPECT_EQ(g->SendMessage("DOKill"), 1);
  EXPECT_FALSE(a->tween().IsActive());
  a->DOPlay();  // makes a new one
  EXPECT_TRUE(a->tween().IsPlaying());

  NameCollector names;
  a->Fields(names);
  // Names are compared as strings, so renaming one in Fields() fails here although the code still
  // compiles.
  for (const char* f : {"animationType", "endValue", "duration", "delay", "ease", "loops", "loopType", "isRelative",
                        "autoPlay", "autoKill", "vibrato", "randomness", "fadeOut"})
    EXPECT_TRUE(names.names.count(f)) << f;
  for (const char* m : {"DOPlay", "DORestart", "DOPause", "DOKill"}) EXPECT_NE(a->Type().FindMethod(m), nullptr) << m;
  EXPECT_NE(TypeRegistry::Get().Find("TweenAnimation"), nullptr);
}

TEST_F(TweenAnimationTest, ShakeAnimationEndsHomeAndDiesWithItsObject) {
  GameObject* g = GameObject::Create("card", nullptr, false);
  g->SetActive(false);  // as a template sets fields before the object goes live
  auto* a = g->AddComponent<TweenAnimation>();
  a->animationType = TweenAnimationType::ShakeRotation;
  a->endValue = {0, 0, 40};
  a->duration = 0.3f;
  a->autoPlay = false;
  g->SetActive(true);
  Frames(2);
  EXPECT_FALSE(a->tween().IsActive());
  a->DOPlay();
  // 40 frames are about 0.67 s, well past the 0.3 s shake. DeltaAngle treats an angle just below
  // 360 as close to 0.
  Frames(40);
  EXPECT_NEAR(std::fabs(DeltaAngle(g->transform()->localEulerAngles().z, 0)), 0, 1e-3);
  a->DORestart();
  Frames(3);
  // The handle is copied because the component goes away with its object, and a->tween() could not
  // be called after that.
  Tween t = a->tween();
  EXPECT_TRUE(t.IsPlaying());
  GameObject::Destroy(g);
  Frames(2);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenAnimationTest, ClipsPlayByNameLoopStopAndRewind) {
  GameObject* g = GameObject::Create("man", nullptr, false);
  GameObject* arm = GameObject::Create("Arm", g, false);
  arm->AddComponent<SpriteProbe>();
  auto* anim = g->AddComponent<Animation>();
  AnimClip walk{"walk", 0, true, 1, {}};
  walk.curves.push_back({"", AnimProperty::PositionX, {{0, 0, ""}, {1, 10, ""}}});
  // An empty path animates the object itself, while "Arm" names the child. The arm swings to 90 at
  // 0.5 s and back to 0 at 1 s.
  walk.curves.push_back({"Arm", AnimProperty::RotationZ, {{0, 0, ""}, {0.5f, 90, ""}, {1, 0, ""}}});
  AnimClip pop{"pop", 0, false, 1, {}};
  pop.curves.push_back({"Arm", AnimProperty::Active, {{0, 1, ""}, {0.25f, 0, ""}}});
  pop.curves.push_back({"Arm", AnimProperty::Sprite, {{0, 0, "a"}, {0.1f, 0, "b"}}});
  pop.curves.push_back({"", AnimProperty::ScaleY, {{0, 1, ""}, {0.5f, 2, ""}}});
  anim->clips = {walk, pop};
  EXPECT_FALSE(anim->Play("missing"));

  ASSERT_TRUE(anim->Play("walk"));
  anim->speed = 2;
  Frames(15);  // 0.5 s of clip time at double speed
  EXPECT_NEAR(g->transform()->localPosition().x, 5, 1e-3);
  EXPECT_NEAR(arm->transform()->localEulerAngles().z, 90, 1e-2);
  // 30 frames at double speed add 1 s, one whole loop: clip time 1.5 wraps to 0.5 and x is 5
  // again.
  Frames(30);  // loops
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_NEAR(g->transform()->localPosition().x, 5, 1e-2);
  anim->Rewind();
  EXPECT_NEAR(g->transform()->localPosition().x, 0, 1e-4);
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());

  // The speed belongs to the component, not to a clip, so it is put back before the timings of
  // "pop" are checked.
  anim->speed = 1;
  ASSERT_TRUE(anim->Play("pop"));
  EXPECT_EQ(arm->GetComponent<SpriteProbe>()->sprite, "a");
  Frames(12);
  EXPECT_EQ(arm->GetComponent<SpriteProbe>()->sprite, "b");
  // 18 frames in total are 0.3 s: past the Active key at 0.25 s, but short of the last key at 0.5
  // s, so the clip is still playing.
  Frames(6);
  EXPECT_FALSE(arm->activeSelf());
  EXPECT_TRUE(anim->IsPlaying("pop"));
  Frames(20);
  EXPECT_FALSE(anim->isPlaying());  // a one-shot clip stops on its last pose
  EXPECT_NEAR(g->transform()->localScale().y, 2, 1e-4);

  NameCollector names;
  anim->Fields(names);
  EXPECT_TRUE(names.names.count("clips"));
  EXPECT_NE(anim->Type().FindMethod("Play"), nullptr);
}

}  // namespace
