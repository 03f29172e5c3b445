// Rules of Christmas levels 1-5 that the walkthroughs do not reach: the tips' help actions and
// pauses, exact limits, restarts and the physics of the sliding blocks.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/levels/christmas/ChristmasScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/app/EventCenter.h"
#include "game/levels/christmas/Christ001.h"
#include "game/levels/christmas/Christ002.h"
#include "game/levels/christmas/Christ003.h"
#include "game/levels/christmas/Christ004.h"
#include "game/levels/christmas/Christ005.h"
#include "engine/ui/Button.h"
#include "engine/core/Random.h"
#include "engine/render/Text.h"
#include "engine/physics/Collider2D.h"

namespace zn::test {
namespace {

using ChristLevels = ChristmasScene;

// ---- level 1 --------------------------------------------------------------------------------------

TEST_F(ChristLevels, Level1TipsRemoveBlocksButNeverTheGiftAndARestartBringsThemBack) {
  auto* level = ShowChristmas<Christ001>(1);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->_allKlotskiBlocks.size(), 6u);
  const char* blocks[] = {"Board/Tree1", "Board/Sled1", "Board/Sled2", "Board/Tree2", "Board/Tree3"};
  TipSequence(false);
  for (const char* b : blocks) EXPECT_TRUE(Find(b)->activeSelf()) << b;
  // One spent tip, one block, in hierarchy order.
  for (int i = 0; i < 5; ++i) {
    TipSequence(true);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Find(blocks[k])->activeSelf(), k > i) << blocks[k] << " after tip " << i + 1;
  }
  TipSequence(true);
  EXPECT_TRUE(Find("Board/GiftBox")->activeSelf());
  Find("Board/GiftBox")->transform()->SetLocalPosition({57, -114, 0});
  level->Refresh();
  for (const char* b : blocks) EXPECT_TRUE(Find(b)->activeSelf()) << b;
  EXPECT_NEAR(Find("Board/GiftBox")->transform()->localPosition().x, -171, 0.01f);
  EXPECT_EQ(host.LevelErrors(), 0);
}

TEST_F(ChristLevels, Level1SnapPicksTheFirstOfEquallyNearPoints) {
  std::vector<Vec2> pts{{0, 0}, {2, 0}, {1, 5}};
  EXPECT_EQ(Christ001KlotskiBlock::NearestPoint(pts, {1, 0}), 0);
  EXPECT_EQ(Christ001KlotskiBlock::NearestPoint(pts, {1.01f, 0}), 1);
  EXPECT_EQ(Christ001KlotskiBlock::NearestPoint({}, {1, 0}), -1);
  // Released exactly between two grid points of its column, a block rests on the earlier one.
  ShowChristmas<Christ001>(1);
  GameObject* tree = Find("Board/Tree1");
  auto* block = tree->GetComponent<Christ001KlotskiBlock>();
  tree->transform()->SetLocalPosition({0, 57, 0});
  block->_rigidbody->SetPosition(tree->transform()->position().xy());
  PointerEventData e;
  block->OnEndDrag(e);
  EXPECT_NEAR(tree->transform()->localPosition().y, 114, 0.01f);
  EXPECT_NEAR(block->_currentPos.y, tree->transform()->position().y, 1e-4f);
}

TEST_F(ChristLevels, Level1DoorWinsOnlyLevelWithItAndFreezesTheBlocks) {
  for (float dy : {-11.f, 11.f, 10.f}) {
    SCOPED_TRACE(dy);
    auto* level = ShowChristmas<Christ001>(1);
    ASSERT_NE(level, nullptr);
    // Clear the way and put the gift box against the door, dy above or below it.
    for (const char* b : {"Board/Sled1", "Board/Sled2", "Board/Tree2", "Board/Tree3"}) Find(b)->SetActive(false);
    GameObject* gift = Find("Board/GiftBox");
    gift->transform()->SetLocalPosition({171, dy, 0});
    Frames(30);
    EXPECT_EQ(host.LevelWon(), std::abs(dy) <= 10);
    if (!host.LevelWon()) continue;
    Vec3 door = Find("Board/OutDoor")->transform()->position();
    EXPECT_NEAR(gift->transform()->position().x, door.x, 1e-3f);
    // Won: drags do nothing.
    Vec3 before = gift->transform()->position();
    ASSERT_EQ(Run("drag Board/GiftBox to @-200,-40 in 0.3\n"), 0);
    EXPECT_NEAR(gift->transform()->position().x, before.x, 1e-3f);
    EXPECT_TRUE(gift->GetComponent<Rigidbody2D>()->isKinematic());
  }
}

TEST_F(ChristLevels, Level1AFastFlickNeverTunnelsABlockThroughAnother) {
  // Tree1 (column 2) against the sleds (columns 3-4); the gift box against Tree1 from the left.
  struct Case {
    const char* block;
    const char* to;
    const char* blocker;
    bool towardsPositiveX;
  };
  const Case cases[] = {{"Board/Tree1", "@370,74", "Board/Sled1", true},
                        {"Board/GiftBox", "@370,-40", "Board/Tree1", true},
                        {"Board/Tree2", "@57,600", "Board/Sled2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    ShowChristmas<Christ001>(1);
    GameObject* block = Find(c.block);
    GameObject* blocker = Find(c.blocker);
    Vec3 start = block->transform()->localPosition();
    // One frame to the far edge, then the finger rests there for a second: the block is driven at
    // full speed into its neighbour the whole time.
    ASSERT_EQ(Run(std::string("finger 0 down ") + c.block + "\nfinger 0 move " + c.to + "\nwait 1\n"), 0);
    Vec3 mid = block->transform()->localPosition();
    EXPECT_FALSE(block->GetComponent<Rigidbody2D>()->isKinematic()) << "the drag did not begin";
    Vec3 other = blocker->transform()->localPosition();
    if (c.towardsPositiveX) EXPECT_LT(mid.x, other.x) << "passed through";
    else EXPECT_LT(mid.y, other.y) << "passed through";
    EXPECT_LT((mid - start).Length(), 10.f);
    ASSERT_EQ(Run(std::string("finger 0 up ") + c.to + "\n"), 0);
    Vec3 end = block->transform()->localPosition();
    EXPECT_NEAR(end.x, start.x, 0.01f);
    EXPECT_NEAR(end.y, start.y, 0.01f);
  }
}

// ---- level 2 --------------------------------------------------------------------------------------

TEST_F(ChristLevels, Level2SpeedRisesEveryThirtyStepsAndASpentTipResetsAndHalvesIt) {
  auto* level = ShowChristmas<Christ002>(2);
  ASSERT_NE(level, nullptr);
  // Fixed steps by hand, so the counts are exact.
  auto steps = [&](int n) {
    for (int i = 0; i < n; ++i) level->FixedUpdate();
  };
  level->ClickStartBtn();
  steps(29);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.0f);
  steps(1);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.01f);
  EXPECT_NEAR(level->mMoveBg->anchoredPosition().x, -30.0f, 1e-4f);
  steps(60);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.03f);
  // A spent tip: back to the start speed, half the rise for the rest of this attempt.
  TipSequence(true);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.0f);
  steps(30);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.005f);
  // While the popup is open the strip stands still; a tip earned (not spent) changes nothing.
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 1);
  float x = level->mMoveBg->anchoredPosition().x;
  steps(50);
  EXPECT_FLOAT_EQ(level->mMoveBg->anchoredPosition().x, x);
  EXPECT_EQ(level->moveFrameCount, 120);
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  steps(1);
  EXPECT_LT(level->mMoveBg->anchoredPosition().x, x);
  // A restart forgets the tip.
  level->Refresh();
  EXPECT_FALSE(level->usedVip);
  EXPECT_EQ(level->mMoveBg->anchoredPosition().x, 0.0f);
  level->ClickStartBtn();
  steps(30);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.01f);
  // A tip spent while waiting at the start still halves the rise of the next run.
  level->Refresh();
  TipSequence(true);
  level->ClickStartBtn();
  steps(30);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1.005f);
}

TEST_F(ChristLevels, Level2WinsOnlyPastTheEndOfTheStripASecondLater) {
  auto* level = ShowChristmas<Christ002>(2);
  ASSERT_NE(level, nullptr);
  EXPECT_FLOAT_EQ(level->TargetPoint, 800 - level->mMoveBg->sizeDelta.x);
  // Clear the strip of snowmen; run it to just short of the target.
  for (int i = 0; i < level->mMoveBg->childCount(); ++i) {
    GameObject* g = level->mMoveBg->GetChild(i)->gameObject();
    if (g->name().rfind("Snowman", 0) == 0) g->SetActive(false);
  }
  level->mMoveBg->SetAnchoredPosition({level->TargetPoint + 1.5f, level->bgDefY});
  level->ClickStartBtn();
  level->FixedUpdate();
  EXPECT_TRUE(level->isGameIng);
  level->FixedUpdate();
  EXPECT_FALSE(level->isGameIng);
  Frames(50);
  EXPECT_FALSE(host.LevelWon());
  Frames(20);
  EXPECT_TRUE(host.LevelWon());
  ASSERT_EQ(host.successMarks.size(), 1u);
  EXPECT_EQ(host.successMarks[0], Vec3(0, 0, 0));
}

// ---- level 3 --------------------------------------------------------------------------------------

TEST_F(ChristLevels, Level3TwoContactsAtOnceGiveOneErrorAndOneWalkHomeWithTheColliderOff) {
  auto* level = ShowChristmas<Christ003>(3);
  ASSERT_NE(level, nullptr);
  Christ003Bread* man = level->genger.get();
  ASSERT_NE(man, nullptr);
  Vec3 home = man->transform()->position();
  man->transform()->SetPosition(home + Vec3{1, 1, 0});
  man->collisionCallBack(false);
  man->collisionCallBack(false);
  EXPECT_EQ(host.LevelErrors(), 1);
  ASSERT_EQ(host.errorMarks.size(), 1u);
  EXPECT_NEAR(host.errorMarks[0].x, home.x * 100 + 100, 0.5f);  // at the man, in the level's units
  EXPECT_FALSE(man->collider->enabled());
  EXPECT_FALSE(man->enableDragMove);
  // On the way home the socks cannot be reached: the collider is off.
  Frames(15);
  EXPECT_FALSE(man->collider->enabled());
  EXPECT_TRUE(level->_isDead);
  Frames(30);
  EXPECT_TRUE(man->collider->enabled());
  EXPECT_TRUE(man->enableDragMove);
  EXPECT_FALSE(level->_isDead);
  EXPECT_NEAR(man->transform()->position().x, home.x, 1e-3f);
  EXPECT_NEAR(man->transform()->position().y, home.y, 1e-3f);
  EXPECT_EQ(host.LevelErrors(), 1);
}

TEST_F(ChristLevels, Level3TipTakesTheCanesAwayForGoodAndAFlickStillMeetsTheWall) {
  auto* level = ShowChristmas<Christ003>(3);
  ASSERT_NE(level, nullptr);
  TipSequence(false);
  EXPECT_TRUE(Find("MazeArea/Maze/CaneB")->activeSelf());
  TipSequence(true);
  EXPECT_FALSE(Find("MazeArea/Maze/CaneB")->activeSelf());
  EXPECT_FALSE(Find("MazeArea/Maze/CaneC")->activeSelf());
  level->Refresh();
  Frames(40);
  EXPECT_FALSE(Find("MazeArea/Maze/CaneB")->activeSelf());
  // A flick from the start to beyond the wall above it in one frame (the finger moves as far right
  // and up as the second corner is from the first): he meets the wall on the way.
  ASSERT_EQ(Run("finger 0 down $genger\nfinger 0 move MazeArea/Route/R2\nwait 0.5\nfinger 0 up MazeArea/Route/R2\n"), 0);
  EXPECT_EQ(host.LevelErrors(), 1);
  // The bell hanging in the second corridor is an obstacle too.
  Frames(30);
  ASSERT_EQ(Run("drag $genger to MazeArea/Route/R1 in 1\ndrag $genger to MazeArea/Route/R2 in 0.5\n"
                "drag $genger to MazeArea/Maze/Bell in 1\n"),
            0);
  EXPECT_EQ(host.LevelErrors(), 2);
  EXPECT_FALSE(host.LevelWon());
}

// ---- level 4 --------------------------------------------------------------------------------------

TEST_F(ChristLevels, Level4SpentTipsMakeCandiesLikelierUntilADroppingRestarts) {
  auto* level = ShowChristmas<Christ004>(4);
  ASSERT_NE(level, nullptr);
  auto candyShare = [&] {
    int candies = 0;
    for (int i = 0; i < 30000; ++i) candies += level->DrawWeight() != 0;
    return candies / 30000.0;
  };
  Random::Seed(3);
  level->ClickStart();
  EXPECT_NEAR(candyShare(), 0.5, 0.02);
  TipSequence(true);
  EXPECT_EQ(level->GiftDropWeight, 2);
  EXPECT_NEAR(candyShare(), 2.0 / 3, 0.02);
  TipSequence(true);
  EXPECT_NEAR(candyShare(), 3.0 / 4, 0.02);
  for (int i = 0; i < 1000; ++i) {
    float x = level->DrawX();
    ASSERT_GE(x, level->leftEdge);
    ASSERT_LE(x, level->rightEdge);
  }
  // A dropping: an error at the centre, and the restart forgets the tips.
  level->Drop();
  level->OnTriggerShit(nullptr);
  EXPECT_EQ(host.LevelErrors(), 1);
  EXPECT_EQ(host.errorMarks.back(), Vec3(0, 0, 0));
  EXPECT_EQ(level->GiftDropWeight, 1);
  EXPECT_TRUE(level->items.empty());
  EXPECT_TRUE(level->mStartBtn->activeSelf());
  EXPECT_FALSE(level->IsGameIng);
}

TEST_F(ChristLevels, Level4PausesWhileTheTipPopupIsOpen) {
  auto* level = ShowChristmas<Christ004>(4);
  ASSERT_NE(level, nullptr);
  Frames(70);  // over a second open: the first drop comes at once
  level->ClickStart();
  Frames(2);
  ASSERT_EQ(level->items.size(), 1u);
  RectTransform* first = level->items[0]->rectTransform();
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
  float y = first->anchoredPosition().y;
  Frames(180);
  EXPECT_EQ(level->items.size(), 1u);
  EXPECT_FLOAT_EQ(first->anchoredPosition().y, y);
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  // The drop timer did not run meanwhile: the next drop is a second after the first, not at once.
  Frames(30);
  EXPECT_EQ(level->items.size(), 1u);
  EXPECT_LT(first->anchoredPosition().y, y);
  Frames(40);
  EXPECT_EQ(level->items.size(), 2u);
}

TEST_F(ChristLevels, Level4TheFifthCandyFreezesTheRestAndLaterCatchesCountForNothing) {
  auto* level = ShowChristmas<Christ004>(4);
  ASSERT_NE(level, nullptr);
  Frames(70);
  level->ClickStart();
  Frames(200);
  ASSERT_GE(level->items.size(), 3u);
  for (int i = 0; i < 5; ++i) level->OnGetGift(nullptr);
  EXPECT_FALSE(level->IsGameIng);
  EXPECT_EQ(level->levelQuestionText->text(), "Catch 0 candies.");
  std::vector<float> ys;
  for (auto& g : level->items) ys.push_back(g->rectTransform()->anchoredPosition().y);
  Frames(20);
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_FLOAT_EQ(level->items[i]->rectTransform()->anchoredPosition().y, ys[i]);
  // The catcher dragged into a frozen candy or dropping before the win shows: nothing happens.
  level->OnGetGift(nullptr);
  level->OnTriggerShit(nullptr);
  EXPECT_EQ(level->curGetNum, 5);
  EXPECT_EQ(host.LevelErrors(), 0);
  Frames(30);
  EXPECT_TRUE(host.LevelWon());
}

// ---- level 5 --------------------------------------------------------------------------------------

TEST_F(ChristLevels, Level5RestartForgetsTheFoundDifferences) {
  auto* level = ShowChristmas<Christ005>(5);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->deffrients.size(), 10u);
  ASSERT_EQ(level->diffrientsLable.size(), 10u);
  level->buttonEvent(3);
  level->buttonEvent(1);
  EXPECT_EQ(level->total, 3);
  EXPECT_FALSE(level->deffrients[7]->interactable);
  EXPECT_TRUE(level->diffrientsLable[2]->activeSelf());
  level->Refresh();
  EXPECT_EQ(level->total, 5);
  for (auto& b : level->deffrients) EXPECT_TRUE(b->interactable);
  for (auto& m : level->diffrientsLable) EXPECT_FALSE(m->activeSelf());
  EXPECT_EQ(Find("PictureA/Spot0/Counter")->GetComponent<Text>()->text(), "5");
  // Found again after the restart: numbered from 1 again.
  level->buttonEvent(4);
  EXPECT_EQ(Find("PictureB/Mark4/Order")->GetComponent<Text>()->text(), "1");
  EXPECT_EQ(host.LevelErrors(), 0);
}

}  // namespace
}  // namespace zn::test
