/*
 * Runs tweens and clips that change the colour of a Graphic or the alpha of a CanvasGroup, started
 * directly or through the authoring components. Tweens are mostly advanced with Tweens::Step,
 * while the clip at the end is driven by a full world step.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"

using namespace zn;

namespace {

class TweenFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    go = GameObject::Create("img");
    img = go->AddComponent<Graphic>();
    img->SetColor({1, 0.5f, 0.25f, 1});
  }
  void TearDown() override { World::Get().Reset(); }
  GameObject* go = nullptr;
  Graphic* img = nullptr;
};

TEST_F(TweenFadeTest, FadesAndColoursOfGraphicsAndGroups) {
  // A fade touches alpha only; a tap mark fades 0.5 -> 0 after a 0.1 s delay.
  img->SetAlpha(0.5f);
  Tweens::Fade(img, 0, 0.2f).SetDelay(0.1f).SetEase(Ease::Linear);
  // 0.1 s of this step is spent on the delay and 0.1 s on the 0.2 s fade, so alpha is halfway from
  // 0.5 to 0.
  Tweens::Step(0.2f);
  EXPECT_EQ(img->color(), zn::Color(1, 0.5f, 0.25f, 0.25f));
  Tweens::Step(0.2f);
  EXPECT_EQ(img->color().a, 0.0f);

  Tweens::Color(img, {0, 0, 0, 1}, 1).SetEase(Ease::Linear);
  Tweens::Step(0.5f);
  // Alpha starts from the 0 left by the finished fade, so halfway to 1 it is 0.5.
  EXPECT_EQ(img->color(), zn::Color(0.5f, 0.25f, 0.125f, 0.5f));

  // Relative alpha steps (-0.33 each) compose.
  img->SetColor(zn::Color::White());
  Tweens::Fade(img, -0.33f, 0.5f).SetRelative();
  Tweens::Step(0.5f);
  Tweens::Fade(img, -0.33f, 0.5f).SetRelative();
  Tweens::Step(0.5f);
  EXPECT_NEAR(img->color().a, 0.34f, 1e-5);

  auto* group = go->AddComponent<CanvasGroup>();
  Tweens::Fade(group, 0.2f, 1).SetEase(Ease::Linear);
  Tweens::Step(0.5f);
  EXPECT_NEAR(group->alpha, 0.6f, 1e-5);
  EXPECT_EQ(Tweens::Kill(go), 1);  // the group's tween, found through its object
}

TEST_F(TweenFadeTest, AuthoredFadeAndAlphaKeys) {
  GameObject* g = GameObject::Create("hint");
  g->SetActive(false);
  auto* pic = g->AddComponent<Graphic>();
  auto* a = g->AddComponent<TweenAnimation>();
  a->animationType = TweenAnimationType::Fade;
  a->endValueFloat = 0;
  a->duration = 1;
  a->ease = Ease::Linear;
  a->loops = -1;
  a->loopType = LoopType::Yoyo;
  g->SetActive(true);
  // The first second fades 1 to 0; the next half second is the yoyo's way back, up to 0.5.
  Tweens::Step(1.5f);
  EXPECT_NEAR(pic->color().a, 0.5f, 1e-5);

  auto* anim = go->AddComponent<Animation>();
  AnimClip blink{"blink", 0, false, 1, {}};
  blink.curves.push_back({"", AnimProperty::Alpha, {{0, 1, ""}, {1, 0, ""}}});
  anim->clips = {blink};
  anim->Play("blink");
  World::Get().Step(0.25f, 0.25);
  EXPECT_NEAR(img->color().a, 0.75f, 1e-5);
}

}  // namespace
