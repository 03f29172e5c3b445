// Rules of Christmas levels 6-10 that the walkthroughs do not reach: the tips' help actions and
// pauses, exact limits, restarts, and the reward of level 10 that is given once per installation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/levels/christmas/ChristmasScene.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Text.h"
#include "engine/tween/Animation.h"
#include "game/app/EventCenter.h"
#include "game/levels/christmas/Christ006.h"
#include "game/levels/christmas/Christ007.h"
#include "game/levels/christmas/Christ008.h"
#include "game/levels/christmas/Christ009.h"
#include "game/levels/christmas/Christ010.h"

namespace zn::test {
namespace {

using ChristLevels6 = ChristmasScene;

// ---- level 6: memory ------------------------------------------------------------------------------

TEST_F(ChristLevels6, Level6TheLastTurnOnAFirstCardErrsAndTheRestartDealsAnew) {
  // The fixed seed makes both shuffles repeatable, so the later check that the second deal differs
  // from the first cannot fail by chance.
  Random::Seed(3);
  auto* level = ShowChristmas<Christ006>(6);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->_cards.size(), 20u);
  Seconds(0.5f);
  const std::vector<int> firstDeal = level->_cardIndexs;
  // With one turn left instead of the full 30, the first card uses it up and the tap on S2 finds
  // none. Index 1 in _cards is that second card, which has to stay in Hide.
  level->_step = 1;
  Run("tap Cards/S1/Card\ntap Cards/S2/Card\n");
  EXPECT_EQ(level->_step, 0);
  Seconds(0.7f);
  EXPECT_EQ(host.LevelErrors(), 1) << "the last turn was spent on the first card of a pair";
  EXPECT_EQ(level->_cards[1]->state, Christ006Card::State::Hide) << "no turn was left for the second card";
  Seconds(0.5f);
  EXPECT_EQ(level->_step, 30);
  EXPECT_NE(level->_cardIndexs, firstDeal) << "a restart shuffles again";
  Seconds(0.4f);  // the deal grows the cards in
  for (auto& c : level->_cards) EXPECT_EQ(c->state, Christ006Card::State::Hide);
  EXPECT_EQ(Find("Steps/Num")->GetComponent<Text>()->text(), "30");
}

TEST_F(ChristLevels6, Level6ASpentTipGivesFiveTurns) {
  auto* level = ShowChristmas<Christ006>(6);
  ASSERT_NE(level, nullptr);
  // A show and a close with no spent tip between them must leave the turns alone. Each of the two
  // spent tips then adds five, from 30 to 35 to 40, so the bonus may exceed the starting count.
  TipSequence(false);
  EXPECT_EQ(level->_step, 30) << "the get-tips popup closed without a tip";
  TipSequence(true);
  TipSequence(true);
  EXPECT_EQ(level->_step, 40);
  EXPECT_EQ(Find("Steps/Num")->GetComponent<Text>()->text(), "40");
}

// ---- level 7: candy shooter -----------------------------------------------------------------------

TEST_F(ChristLevels6, Level7FiveTipsSlowTheSnowballTo100AndARestartKeepsIt) {
  auto* level = ShowChristmas<Christ007>(7);
  ASSERT_NE(level, nullptr);
  const float size = level->snowball->rectTransform->sizeDelta.x;
  // One round more than the level accepts. The wait inside the loop lets each growth finish before
  // the next tip, so the width read afterwards is a settled one.
  for (int i = 0; i < 6; ++i) {
    TipSequence(true);
    Seconds(1.7f);  // the snowman's flight and the growth
  }
  EXPECT_FLOAT_EQ(level->_rotateAngle, 100) << "a sixth tip does nothing";
  EXPECT_EQ(level->_leftBigger, 0);
  const float grown = level->snowball->rectTransform->sizeDelta.x;
  // The growths multiply: 1.2 to the fifth is about 2.488, so a width of 100 would end near 248.8.
  // A sixth growth would give about 298.6, far outside the half unit of tolerance.
  EXPECT_NEAR(grown, size * std::pow(1.2f, 5), 0.5f);
  // Refresh restarts the play but must keep what the tips bought, so both the turning speed and
  // the width are compared with their values from before it.
  level->Refresh();
  Frames(2);
  EXPECT_FLOAT_EQ(level->_rotateAngle, 100);
  EXPECT_FLOAT_EQ(level->snowball->rectTransform->sizeDelta.x, grown);
}

TEST_F(ChristLevels6, Level7AShotThatHitsStillCountsButNoFurtherCandyComes) {
  auto* level = ShowChristmas<Christ007>(7);
  ASSERT_NE(level, nullptr);
  // The second shot leaves 0.1 s after the first, before the restart. The count goes from 9 to 7,
  // because a shot that causes the error is still subtracted.
  Run("tap Shoot\nwait 0.1\ntap Shoot\nwait 0.2\n");
  EXPECT_EQ(host.LevelErrors(), 1);
  EXPECT_EQ(level->_leftCandy, 7) << "both shots landed and were counted";
  EXPECT_EQ(level->_candies.size(), 2u) << "no candy waits at the launcher";
  Run("wait 0.5\n");
  // By now the level has restarted by itself: the count is back at nine and a single candy is left
  // in the list.
  EXPECT_EQ(level->_leftCandy, 9);
  EXPECT_EQ(level->_candies.size(), 1u);
  EXPECT_EQ(host.LevelErrors(), 1) << "further touches of the dead shot are not punished again";
}

// ---- level 8: claw machine ------------------------------------------------------------------------

TEST_F(ChristLevels6, Level8TouchesWaitWhileTheTipPopupIsOpenAndATipHidesTheDroppings) {
  auto* level = ShowChristmas<Christ008>(8);
  ASSERT_NE(level, nullptr);
  // touchScreen is called directly instead of through a scripted tap, so it is the level's own
  // state that must refuse the touch.
  level->touchScreen();
  EXPECT_FALSE(level->isMoving) << "not started";
  Run("tap Start\nwait 0.4\n");
  // The broadcasts are sent one by one rather than with TipSequence, because the second touch has
  // to fall between show and close.
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogShow);
  level->touchScreen();
  EXPECT_FALSE(level->isMoving) << "the tip popup is open";
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
  EventCenter::Broadcast(UtilsEventType::OnTipsDialogClose);
  EXPECT_TRUE(level->isUseKey);
  EXPECT_TRUE(level->shitsTweeners.empty());
  for (auto& s : level->shits) EXPECT_FALSE(s->activeSelf());
  level->touchScreen();
  EXPECT_TRUE(level->isMoving);
  level->Refresh();
  EXPECT_TRUE(level->shits[0]->activeSelf()) << "a restart brings stage one back";
  EXPECT_FALSE(level->shits[1]->activeSelf());
  EXPECT_EQ(level->total, 5);
}

TEST_F(ChristLevels6, Level8TheFiveIsHiddenInEveryLanguage) {
  for (const char* lang : {"en", "cn", "pt", "es", "de", "ja"}) {
    // The host is opened again on each pass, so the level is built with that language's question.
    host.Open(lang);
    auto* level = ShowChristmas<Christ008>(8);
    ASSERT_NE(level, nullptr);
    const std::string q = level->levelQuestionText->text();
    // The transparent tag holds no digit 5 of its own, so each wrapped five adds exactly one to
    // both counters. Equal totals therefore mean that no five is left visible: two fives with one
    // wrapped would give 2 against 1.
    size_t fives = 0, hidden = 0;
    for (size_t at = q.find('5'); at != std::string::npos; at = q.find('5', at + 1)) ++fives;
    for (size_t at = q.find("<color=#00000000>5</color>"); at != std::string::npos;
         at = q.find("<color=#00000000>5</color>", at + 1))
      ++hidden;
    // Without this check a question with no five in it would pass as 0 equal to 0.
    EXPECT_GT(fives, 0u) << lang;
    EXPECT_EQ(hidden, fives) << lang << ": " << q;
  }
}

// ---- level 9: lumberjack --------------------------------------------------------------------------

TEST_F(ChristLevels6, Level9EnergyRunsOutAfterAHundredTicksAndChopsGiveFive) {
  auto* level = ShowChristmas<Christ009>(9);
  ASSERT_NE(level, nullptr);
  Run("tap Start\n");
  // Ten seconds are 50 ticks of 0.2 s, and one unit goes per tick, so 100 falls to about 50. The
  // tolerance allows for a tick at either end.
  Seconds(10);
  EXPECT_NEAR(level->curEnermy, 50, 1.5f);
  const float before = level->curEnermy;
  Run("tap Left\n");
  EXPECT_NEAR(level->curEnermy, before, 1.01f) << "nothing before the swing ends";
  Seconds(0.4f);
  // The energy keeps draining during the 0.4 s of the swing. About two ticks are lost while five
  // units are gained, so the net gain is near 3, which is why the tolerance is as wide as 3.01.
  EXPECT_NEAR(level->curEnermy, before + 5, 3.01f);
  level->Refresh();
  Frames(2);
  Run("tap Start\n");
  // A full load lasts 20 s. The checks stand on both sides of that moment, at 19.8 s with no error
  // and at 20.1 s with exactly one.
  Seconds(19.8f);
  EXPECT_EQ(host.LevelErrors(), 0);
  Seconds(0.3f);
  EXPECT_EQ(host.LevelErrors(), 1) << "a hundred ticks of 0.2 s";
  EXPECT_TRUE(level->dead());
  Seconds(0.6f);
  EXPECT_TRUE(Find("Start")->activeSelf()) << "restarted";
}

TEST_F(ChristLevels6, Level9ASpentTipLiftsTheEnergyLimitUntilTheRestart) {
  auto* level = ShowChristmas<Christ009>(9);
  ASSERT_NE(level, nullptr);
  TipSequence(true);
  Run("tap Start\n");
  EXPECT_FALSE(Find("Energy")->activeSelf());
  // 25 s is well past the 20 s that a full load lasts, so the level would have failed here if the
  // energy still drained to its end.
  Seconds(25);
  EXPECT_EQ(host.LevelErrors(), 0);
  level->Refresh();
  Frames(2);
  // The tip counts for one run only: Refresh clears usedVip, the energy bar returns with the next
  // start, and one second of play is enough to see it drop below 100.
  EXPECT_FALSE(level->usedVip);
  Run("tap Start\n");
  EXPECT_TRUE(Find("Energy")->activeSelf());
  Seconds(1);
  EXPECT_LT(level->curEnermy, 100);
}

// ---- level 10: falling man ------------------------------------------------------------------------

class ChristLevel10 : public ChristLevels6 {
 public:
  // The base SetUp clears the event bus, so the listener has to be added after it. In the other
  // order it would be wiped and granted would stay at 0.
  void SetUp() override {
    ChristLevels6::SetUp();
    // No advert between the wins (the host's fake services show none): the next level is played at once.
    EventCenter::AddListener(UtilsEventType::OnTipNumModify, CallBack());
  }
  static EventCenter::CallBack<int> CallBack() {
    // The same event also reports spent tips as negative numbers. Only positive amounts are
    // summed, so a spent tip cannot hide part of a reward.
    return EventCenter::CallBack<int>([](int n) {
      if (n > 0) granted += n;
    });
  }
  // Puts the chimney under Santa, as the end of a run would.
  void Land(Christ010* level) {
    // The script also checks that the Start button has gone, which shows that the run is on before
    // anything is moved.
    Run("tap Start\nexpect inactive Start\n");
    // The goal is taken as the map's last child, so the order of the children matters here.
    RectTransform* goal = level->mMap->GetChild(level->mMap->childCount() - 1)->gameObject()->rectTransform();
    Transform* man = level->mMan->transform();
    man->SetLocalPosition({goal->anchoredPosition().x, man->localPosition().y, 0});
    // The map is shifted so that the goal ends 40 units below the man. With the man at 200 and the
    // goal at -3000 in the map, the map goes to 3160 and the goal to 160.
    level->mMap->SetAnchoredPosition({0, man->localPosition().y - goal->anchoredPosition().y - 40});
    Frames(3);
  }
  // Being static, the sum outlives each test's fixture, so the tests that read it set it to 0
  // first.
  static inline int granted = 0;
};

TEST_F(ChristLevel10, TheRewardComesWithTheFirstWinOnlyAndIsSavedAtOnce) {
  granted = 0;
  auto* level = ShowChristmas<Christ010>(10);
  ASSERT_NE(level, nullptr);
  Land(level);
  EXPECT_TRUE(host.LevelWon());
  EXPECT_EQ(granted, 0) << "the reward follows half a second later";
  // Just past the half second of delay. The opening animation is still running at this point, so
  // the gift box can be checked as hidden first and as shown after another 0.5 s.
  Seconds(0.6f);
  EXPECT_EQ(granted, 5);
  EXPECT_EQ(Prefs::GetInt("actMarryGetReward"), 1);
  EXPECT_FALSE(Prefs::dirty()) << "the mark is on disk with the tips";
  GameObject* popup = host.popups->gameObject()->Find("marry(Clone)");
  ASSERT_NE(popup, nullptr);
  auto* reward = popup->GetComponent<marry>();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->mBox->activeSelf()) << "the gift shows after the opening animation";
  Seconds(0.5f);
  EXPECT_TRUE(reward->mBox->activeSelf());
  EXPECT_TRUE(reward->mAni->IsPlaying("marry2"));
  reward->ClickGetBtn();
  EXPECT_FALSE(reward->mBox->activeSelf());
  reward->ClickCLose();
  Frames(1);
  EXPECT_EQ(host.popups->gameObject()->Find("marry(Clone)"), nullptr);
  // A replay wins without a reward.
  auto* again = ShowChristmas<Christ010>(10);
  Land(again);
  EXPECT_TRUE(host.LevelWon());
  // A full second is longer than the reward's delay, so a second grant would have arrived by now
  // and made the sum 10.
  Seconds(1);
  EXPECT_EQ(granted, 5);
}

TEST_F(ChristLevel10, AGameEndedBetweenTheWinAndTheGrantGrantsOnTheNextWin) {
  granted = 0;
  auto* level = ShowChristmas<Christ010>(10);
  ASSERT_NE(level, nullptr);
  Land(level);
  EXPECT_TRUE(host.LevelWon());
  Seconds(0.2f);
  // Only 0.2 s have passed since the win, so the grant is still pending and must die with the
  // level.
  GameObject::Destroy(host.root);  // the game goes away before the reward
  // Destroy leaves this pointer as it was. The fixture's helpers test it for null before use, so
  // it is cleared by hand.
  host.root = nullptr;
  Seconds(1);
  EXPECT_EQ(granted, 0);
  // The mark must not be written ahead of the grant, or the next win would count as already
  // rewarded and pay nothing.
  EXPECT_FALSE(Prefs::HasKey("actMarryGetReward"));
  auto* next = ShowChristmas<Christ010>(10);
  Land(next);
  EXPECT_TRUE(host.LevelWon());
  Seconds(0.6f);
  EXPECT_EQ(granted, 5);
}

TEST_F(ChristLevel10, BothButtonsKeepTheFirstDirectionAndTheManStopsAtTheEdge) {
  auto* level = ShowChristmas<Christ010>(10);
  ASSERT_NE(level, nullptr);
  Run("tap Start\npress LeftBtn\nfinger 1 down RightBtn\nwait 1\n");
  EXPECT_TRUE(level->mMan->Left);
  EXPECT_LT(level->mMan->transform()->localPosition().x, -15);
  Run("finger 1 up RightBtn\nrelease LeftBtn\n");
  EXPECT_FALSE(level->mMan->isInMoveState) << "releasing either button stops him";
  Vec3 p = level->mMan->transform()->localPosition();
  // He is placed 5 units short of the edge, so a second of walking right would carry him beyond
  // 375 if the position were not clamped.
  level->mMan->transform()->SetLocalPosition({370, p.y, p.z});
  Run("press RightBtn\nwait 1\nrelease RightBtn\n");
  EXPECT_FLOAT_EQ(level->mMan->transform()->localPosition().x, 375);
}

TEST_F(ChristLevel10, TheMapStopsPastTheTargetAndATipResetsTheSpeed) {
  auto* level = ShowChristmas<Christ010>(10);
  ASSERT_NE(level, nullptr);
  Run("tap Start\nwait 0.7\n");
  // Exactly one increase may have happened: a second would bring the speed to about 1.02, which
  // the tolerance of 1e-4 rejects.
  EXPECT_NEAR(level->curMoveSpeed, 1.01f, 1e-4) << "one increase per 30 fixed steps";
  TipSequence(true);
  EXPECT_FLOAT_EQ(level->curMoveSpeed, 1);
  EXPECT_TRUE(level->usedVip);
  // Half a unit before the target, so the map crosses it within 0.1 s instead of after a whole
  // run.
  level->mMap->SetAnchoredPosition({0, level->TargetPoint - 0.5f});
  Run("wait 0.1\n");
  EXPECT_TRUE(level->isToBottom);
  // The height is read only after the stop, since the map may come to rest slightly past the
  // target. What matters is that it then stays put.
  const float y = level->mMap->anchoredPosition().y;
  Run("wait 0.5\n");
  EXPECT_FLOAT_EQ(level->mMap->anchoredPosition().y, y);
}

}  // namespace
}  // namespace zn::test
