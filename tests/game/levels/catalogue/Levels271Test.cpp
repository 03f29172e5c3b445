// The rules of levels 271-300 that a walkthrough does not reach (restarts, exact limits), and the
// hole that things come out of.
#include <cstdio>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/interaction/EventCallBack.h"
#include "game/levels/catalogue/Level274.h"
#include "game/levels/catalogue/Level276.h"
#include "game/levels/catalogue/Level286.h"
#include "game/levels/catalogue/Level294.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "game/levels/catalogue/Level296.h"
#include "game/levels/catalogue/Level298.h"
#include "game/levels/common/Level296Hole.h"
#include "tests/game/levels/catalogue/LevelHost.h"

namespace zn::test {
namespace {

// The levels are shown by their record's name, so these rules hold wherever the record sits in
// the list while earlier batches are still on their way.
class Levels271 : public LevelScene {
 public:
  template <class T>
  T* ShowNamed(int number) {
    char name[8];
    std::snprintf(name, sizeof name, "%03d", number);
    for (int i = 0; i < host.questions.Count(); ++i)
      if (host.questions.GetModel(i).name == name) return Show<T>(i + 1);
    ADD_FAILURE() << "no record named " << name;
    return nullptr;
  }
};

void StepFor(LevelHost& host, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) host.StepFrame();
}

Level296Hole* MakeHole(float scale) {
  GameObject* g = GameObject::Create("Hole");
  g->transform()->SetLocalScale({scale, scale, 1});
  GameObject::Create("Picture", g);
  GameObject::Create("ShowPoint", g)->transform()->SetLocalPosition({0, 60, 0});
  GameObject::Create("HidePoint", g)->transform()->SetLocalPosition({0, -100, 0});
  g->AddComponent<Button>();
  auto* hole = g->AddComponent<Level296Hole>();
  hole->rabbitTemplate = Resources::LoadTemplate("Levels/Level300/Hole/Rabbit");
  hole->bombTemplate = Resources::LoadTemplate("Levels/Level300/Hole/Bomb");
  return hole;
}

TEST_F(Levels271, Level274PagesFollowTheOffsetAndASecondFingerHoldsThemStill) {
  auto* l = ShowNamed<Level274>(274);
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->blueButton->interactable);  // locked on the first frame
  EXPECT_EQ(l->_currentOffset, 0);
  EXPECT_FLOAT_EQ(l->dragMovesList[2]->rectTransform()->anchoredPosition().x, 619);
  RectTransform* content = l->scrollRect->content.get();
  const float x0 = content->localPosition().x;
  Run("finger 1 down BlueButton+0,-100\nfinger 0 down Pages+200,-100\nfinger 0 move Pages+0,-100\n"
      "finger 0 move Pages+-300,-100\nfinger 0 up Pages+-300,-100\nfinger 1 up BlueButton+0,-100\n");
  EXPECT_FLOAT_EQ(content->localPosition().x, x0);
  // A page and a bit to the left: the pieces move one page on.
  Run("drag Pages+250,-100 to Pages+-450,-100 in 0.4\nwait 0.3\n");
  EXPECT_EQ(l->_currentOffset, 1);
  EXPECT_FLOAT_EQ(l->dragMovesList[0]->rectTransform()->anchoredPosition().x, 0);
  l->Refresh();
  EXPECT_EQ(l->_currentOffset, 1);  // the page shown is kept
}

TEST_F(Levels271, Level276CountsPiecesCloserThan150AndRestartSendsThemHome) {
  auto* l = ShowNamed<Level276>(276);
  ASSERT_NE(l, nullptr);
  const Vec3 home = l->shupians[0]->transform()->localPosition();
  for (int i = 0; i < 6; ++i) {
    const Transform* place = i < 3 ? l->left.get() : l->right.get();
    const float dx = i == 5 ? 150.0f : 149.0f;
    l->shupians[static_cast<size_t>(i)]->transform()->SetLocalPosition(place->localPosition() + Vec3{dx, 0, 0});
  }
  EXPECT_EQ(l->CountNear(l->left.get()), 3);
  EXPECT_EQ(l->CountNear(l->right.get()), 2);
  l->OnDropped();
  EXPECT_FALSE(l->isLevelComplete);
  l->Refresh();
  StepFor(host, 0.1f);
  EXPECT_EQ(l->shupians[0]->transform()->localPosition(), home);
}

TEST_F(Levels271, Level286RubsCountOnlyStrictlyInsideTheBoxAndTheHundredAndFirstWarmsThePiece) {
  auto* l = ShowNamed<Level286>(286);
  ASSERT_NE(l, nullptr);
  Transform* stick = l->drags[0]->transform();
  for (Vec3 edge : {Vec3{-140, -240, 0}, Vec3{0, -200, 0}, Vec3{140, -240, 0}, Vec3{0, -280, 0}}) {
    stick->SetLocalPosition(edge);
    l->RubStep(0);
  }
  EXPECT_EQ(l->countList[0], 0);
  stick->SetLocalPosition({139, -201, 0});
  for (int i = 0; i < 100; ++i) l->RubStep(0);
  EXPECT_NE(l->dragsImage[0]->sprite, l->image2);
  l->RubStep(0);
  EXPECT_EQ(l->dragsImage[0]->sprite, l->image2);
  EXPECT_EQ(l->countList[1], 0);
  l->Refresh();
  EXPECT_EQ(l->countList[0], 0);
  EXPECT_EQ(l->dragsImage[0]->sprite, l->image1);
  EXPECT_FALSE(l->fire->activeSelf());
}

TEST_F(Levels271, Level294CatchingAt90DegreesWinsAndAt91Restarts) {
  auto* l = ShowNamed<Level294>(294);
  ASSERT_NE(l, nullptr);
  auto catchAt = [&](float before) {  // one frame adds 100/60 degrees
    l->Refresh();
    l->_angle = before;
    l->handle->transform()->SetLocalPosition(l->axeTransform->localPosition());
    host.StepFrame();
  };
  catchAt(89.5f);  // 91.17
  EXPECT_TRUE(l->_finished);
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 1);
  StepFor(host, 1.6f);
  EXPECT_FALSE(l->_finished);  // restarted
  EXPECT_LT(l->_angle, 20.0f);  // spinning again from 0
  catchAt(448.5f);  // 450.17: 90 on the second turn
  EXPECT_TRUE(l->isLevelComplete);
  EXPECT_FALSE(l->handle->enabelDrag);
}

TEST_F(Levels271, Level294LeftAloneTheAxeFallsPastTheHandToTheFloor) {
  auto* l = ShowNamed<Level294>(294);
  ASSERT_NE(l, nullptr);
  StepFor(host, 10.5f);  // from its start to the floor takes 11 s
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 0);
  StepFor(host, 1.0f);
  EXPECT_FALSE(l->isLevelComplete);
  EXPECT_EQ(l->errorCount(), 1);  // it hit the floor
}

TEST_F(Levels271, Level298TheBombNeedsTheHoleAtLeast1Point8WideAndRestartNarrowsIt) {
  auto* l = ShowNamed<Level298>(298);
  ASSERT_NE(l, nullptr);
  Run("tap Hole\nwait 0.5\ntap Hole\nwait 0.5\ntap Hole\nwait 0.5\n");
  ASSERT_EQ(l->_outCount, 3);
  Transform* hole = l->hole->transform();
  hole->SetLocalScale({1.79f, 1.79f, 1.79f});
  l->OnTap();
  EXPECT_EQ(l->_outCount, 3);
  EXPECT_FALSE(l->hole->isGoOuting);
  hole->SetLocalScale({1.8f, 1.8f, 1.8f});
  l->OnTap();
  EXPECT_EQ(l->_outCount, 4);  // counted at once
  StepFor(host, 0.5f);
  EXPECT_TRUE(l->isLevelComplete);
  l->OnTap();
  EXPECT_EQ(l->_outCount, 4);
  l->Refresh();
  EXPECT_EQ(l->_outCount, 0);
  EXPECT_FLOAT_EQ(hole->localScale().x, 1);
  EXPECT_EQ(l->hole->showCount(), 0);
}

TEST_F(Levels271, HoleBringsAThingUpBehindItsPictureAndTakesItBackDown) {
  Level296Hole* hole = MakeHole(2);
  ASSERT_TRUE(hole->_showPoint && hole->_hidePoint);
  int clicks = 0;
  hole->onClick.Add(Callback<Level296Hole*>([&](Level296Hole* h) { clicks += h == hole; }));
  hole->GetComponent<Button>()->onClick.Invoke();
  EXPECT_EQ(clicks, 1);

  GameObject* done = nullptr;
  hole->ShowObject(Level296Hole::GOType::rabbit, -1, [&](GameObject* g) { done = g; });
  ASSERT_EQ(hole->showCount(), 1);  // counted at once
  EXPECT_TRUE(hole->isGoOuting);
  GameObject* rabbit = hole->gameObject()->GetChild(0);
  EXPECT_EQ(rabbit, hole->_showGameObj[0].get());
  EXPECT_FLOAT_EQ(rabbit->transform()->localScale().x, 0.5f);  // keeps its size in the doubled hole
  EXPECT_FLOAT_EQ(rabbit->transform()->localPosition().y, -100);
  // Nothing else comes out while it moves, and a type without a template never does.
  hole->ShowObject(Level296Hole::GOType::bomb);
  EXPECT_EQ(hole->showCount(), 1);
  StepFor(host, 0.35f);
  EXPECT_EQ(done, nullptr);
  StepFor(host, 0.1f);  // the default 0.4 s
  EXPECT_EQ(done, rabbit);
  EXPECT_FALSE(hole->isGoOuting);
  EXPECT_FLOAT_EQ(rabbit->transform()->localPosition().y, 60);
  hole->ShowObject(Level296Hole::GOType::snake);
  EXPECT_EQ(hole->showCount(), 1);

  Ref<GameObject> ref(rabbit);
  int hidden = 0;
  hole->HideObject(rabbit, 0.2f, [&](GameObject*) { ++hidden; });
  hole->HideObject(rabbit, 0.2f, [&](GameObject*) { ++hidden; });  // busy: refused
  StepFor(host, 0.3f);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(hole->showCount(), 0);
  EXPECT_FALSE(ref.get());
}

TEST_F(Levels271, HoleClearTakesEverythingAwayEvenMidMove) {
  Level296Hole* hole = MakeHole(1);
  hole->ShowObject(Level296Hole::GOType::bomb);
  Ref<GameObject> bomb(hole->_showGameObj[0].get());
  hole->Clear();
  EXPECT_EQ(hole->showCount(), 0);
  EXPECT_FALSE(hole->isGoOuting);
  StepFor(host, 0.5f);
  EXPECT_FALSE(bomb.get());
  hole->ShowObject(Level296Hole::GOType::rabbit);
  EXPECT_EQ(hole->showCount(), 1);
}

TEST_F(Levels271, Level296TheEggComesOutOfTheOneFreeHole) {
  auto* l = ShowNamed<Level296>(296);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->holes.size(), 6u);
  // Holes taken but one: the egg comes out of the free one.
  for (int i = 0; i < 3; ++i) l->holes[i]->ShowObject(Level296Hole::GOType::rabbit, 0);
  l->holes[3]->ShowObject(Level296Hole::GOType::rabbit, 0);
  l->holes[4]->ShowObject(Level296Hole::GOType::rabbit, 0);
  StepFor(host, 0.1f);
  Run("orientation portrait-upside-down\nwait 0.5\n");
  EXPECT_TRUE(l->_isReadyCompletion);
  EXPECT_EQ(l->holes[5]->showCount(), 1);
  Run("orientation portrait\nwait 0.1\nexpect won\n");
}

TEST_F(Levels271, Level296WithEveryHoleTakenTheTurnWaitsAndALostLevelIgnoresIt) {
  auto* l = ShowNamed<Level296>(296);
  ASSERT_NE(l, nullptr);
  // Every hole taken: turning over does nothing until a hole is free.
  for (auto& h : l->holes) h->ShowObject(Level296Hole::GOType::rabbit, 0);
  StepFor(host, 0.1f);
  Run("orientation portrait-upside-down\nwait 0.3\nexpect not-won\n");
  EXPECT_FALSE(l->_isReadyCompletion);
  l->Refresh();
  // Lost: the turn during the wait before the restart neither readies nor wins.
  Run("orientation portrait\ntap Hole1\ntap Hole2\ntap Hole3\ntap Hole4\nexpect errors 1\n"
      "orientation portrait-upside-down\nwait 0.3\norientation portrait\nwait 0.3\nexpect not-won\n");
  EXPECT_FALSE(l->_isReadyCompletion);
  StepFor(host, 0.6f);
  EXPECT_EQ(l->_clickCount, 0);
  EXPECT_FALSE(l->_isDead);
}

TEST_F(Levels271, Level296ArrowKeysStandInForTurningThePhone) {
  auto* l = ShowNamed<Level296>(296);
  ASSERT_NE(l, nullptr);
  // Held, the up arrow is the phone upside down, and the upright reading does not count meanwhile.
  Run("key UpArrow down\nwait 0.5\nexpect not-won\n");
  EXPECT_TRUE(l->_isReadyCompletion);
  Run("key DownArrow down\nwait 0.1\nexpect won\n");
}

}  // namespace
}  // namespace zn::test
