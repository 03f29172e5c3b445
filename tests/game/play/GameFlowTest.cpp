/*
 * Plays the real game screen through the PlayScene fixture and checks what happens between levels:
 * winning, skipping, spending and earning tips, adverts, the banner, analytics and the Christmas
 * invitation. A typical test calls Start with the number of tips and sometimes a saved level, acts
 * through Press, PressIn or the level itself, and lets time pass with Frame or Seconds. It then
 * reads the result from host, UserModel and the recorders social, ads, native and notifications.
 * Settings that have to hold from the first level, such as the kind of advert fill, are made
 * before Start, while recorders that should miss the start-up are put in after it.
 */
#include <climits>
#include "tests/game/play/PlayScene.h"
#include "game/play/LevelSelectLinks.h"

#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/render/Image.h"
#include "engine/tween/TweenAnimation.h"
#include "game/play/GameLevelServices.h"
#include "game/play/LevelAnalytics.h"
#include "game/ui/Popups.h"
#include "game/ui/UtilsHud.h"
#include "game/interaction/SceneObjectPool.h"
#include "game/levels/archetypes/DragGoalLevels.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include <fstream>
#include <algorithm>

namespace zn::test {

using GameFlow = PlayScene;

TEST_F(GameFlow, NewPlayerStartsOnLevelOneWithTheMenuBarAndTipCounter) {
  Start(3);
  EXPECT_EQ(host.CurrentLevelNumber(), 1);
  ASSERT_NE(Level(), nullptr);
  EXPECT_EQ(Level()->levelIndex, 1);
  EXPECT_EQ(Level()->gameObject()->name(), "Level1");
  EXPECT_EQ(Screen()->_tipNum->text(), "X 3");
  EXPECT_EQ(Level()->Type().name, "Level001");
  EXPECT_EQ(Level()->levelTitleText->text(), "Lv.1");
  // Level numbers count from 1 and records from 0, so level 1 takes record 0.
  EXPECT_EQ(Level()->levelQuestionText->text(), ConfigManager::Current()->GetQuestionModel(0).question);
  EXPECT_EQ(social->Count("ShowFirstLevel"), 1);
  EXPECT_EQ(social->Count("ShowContent"), 1);
  EXPECT_EQ(ads->requests().init, 1);
  EXPECT_TRUE(ads->BannerVisible());
  EXPECT_EQ(Screen()->GetComponent<Canvas>()->sortingOrder, 1);
}

TEST_F(GameFlow, SavedLevelIdPicksTheStartLevelAndItsTemplateGroup) {
  // The folder is named after the upper end of a block of fifty, and 50 itself already belongs to
  // the next block. The three cases fit (n / 50 + 1) * 50: 49 gives 50, while 50 and 57 give 100.
  // Activity levels have one folder and no such grouping.
  EXPECT_EQ(ContentController::LevelPath("057", false), "Levels/Level100/057");
  EXPECT_EQ(ContentController::LevelPath("050", false), "Levels/Level100/050");
  EXPECT_EQ(ContentController::LevelPath("049", false), "Levels/Level050/049");
  EXPECT_EQ(ContentController::LevelPath("7", true), "ActivityLevels/Christ/7");
  // A saved level of 0 names no level, so the game falls back to level 1.
  Start(0, 0);
  EXPECT_EQ(host.CurrentLevelNumber(), 1);
}

// Two waits follow each other here: 0.5 s from the win to the bookkeeping, then 0.7 s to the
// popup, 1.2 s in all. The checks fall on both sides of each limit, at 0.45 and 0.55 s, then at
// 1.15 and 1.3 s. Other tests wait 1.4 s after a win to be past both.
TEST_F(GameFlow, WinSequenceTimingsAndOneFinishPopupForTwoWins) {
  Start(0);
  // Taken after Start, so that the comparison at the end sees only errors logged by the win
  // sequence.
  int before = int(Debug::errorCount());
  Level()->Completion({10, 20, 0});
  // A second win in the same frame has to change nothing. The single interstitial, play count of
  // 1, single popup and single mark below would each double if it started the sequence again.
  Level()->Completion({0, 0, 0});
  EXPECT_TRUE(host.LevelWon());
  EXPECT_TRUE(Level()->preventClickGo->activeSelf());
  EXPECT_EQ(ads->requests().interstitial, 1) << "one interstitial per win";
  Seconds(0.45f);
  EXPECT_EQ(UserModel::Get()->levelMaxId, 1) << "nothing saved before 0.5 s";
  Seconds(0.1f);
  EXPECT_EQ(UserModel::Get()->levelMaxId, 2);
  EXPECT_EQ(Global::playCount, 1);
  const SocialEvent* finish = social->Find("scn_lv_show_finish_1");
  ASSERT_NE(finish, nullptr);
  EXPECT_EQ(finish->params.at("tipsCount"), "0");
  Seconds(0.6f);
  EXPECT_FALSE(Open("FinishPopUp")) << "the popup waits 0.7 s after the bookkeeping";
  Seconds(0.15f);
  EXPECT_TRUE(Open("FinishPopUp"));
  // This event is logged as the finish popup opens, so its count stands for the number of popups
  // shown.
  EXPECT_EQ(social->Count("ad_all_topic"), 1) << "one finish popup";
  // One success mark under the level.
  int marks = 0;
  // Looks at the direct children only and adds 1 for each that carries the tag.
  for (int i = 0; i < Level()->gameObject()->childCount(); ++i)
    marks += Level()->gameObject()->GetChild(i)->CompareTag("SuccessImage");
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(int(Debug::errorCount()), before);
}

TEST_F(GameFlow, NextButtonShowsTheNextLevelAndLogsTheLevelRecord) {
  Start(0);
  Level()->Completion({});
  Seconds(1.4f);
  ASSERT_TRUE(Open("FinishPopUp"));
  auto* fp = static_cast<FinishPopUp*>(host.FindScreenOrPopup("FinishPopUp"));
  EXPECT_EQ(fp->finishText->text(), ConfigManager::Current()->GetQuestionModel(0).completeTip);
  PressIn("FinishPopUp", "Content/Next");
  Frame(30);
  EXPECT_FALSE(Open("FinishPopUp"));
  EXPECT_EQ(host.CurrentLevelNumber(), 2);
  EXPECT_EQ(UserModel::Get()->levelId, 2);
  // A level's record is logged when the level is left, so it can be found only after Next has
  // moved on. Closing the popup has to set its flag before that, or the 1 would be missing from
  // level 1's record.
  const SocialEvent* left = social->Find("scn_lv1");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->params.at("ad_tips_finish_close"), "1");
  EXPECT_EQ(social->Count("ad_tips_finish_close"), 1);
}

TEST_F(GameFlow, RewardButtonMovesOnAtOnceAndTheTipComesWithTheCallback) {
  Start(0);
  // Put in after Start, this replacement holds the reward back until CompleteReward is called.
  // That gap lets the test see level 2 on screen while the tip count is still 0.
  FakeAdMediation* sdk = UseFakeAds();
  Level()->Completion({});
  Seconds(1.4f);
  PressIn("FinishPopUp", "Content/Receive");
  EXPECT_EQ(host.CurrentLevelNumber(), 2) << "the next level comes before the advert";
  EXPECT_EQ(host.Tips(), 0);
  // The reward button changes level first, so the flag is set on the new level's model. With the
  // Next button the matching flag goes into the record of the level just won.
  EXPECT_EQ(Level()->analytics().model.ad_tips_finish_show, true) << "logged on the next level";
  ASSERT_TRUE(sdk->CompleteReward(false)) << "closed early";
  EXPECT_EQ(host.Tips(), 1) << "the tip comes whatever the completed flag says";
  EXPECT_EQ(Screen()->_tipNum->text(), "X 1");
}

TEST_F(GameFlow, FinishPopupButtonsSwapSidesOnConsecutiveWins) {
  Start(0);
  float side[2];
  for (int i = 0; i < 2; ++i) {
    Level()->Completion({});
    Seconds(1.4f);
    auto* fp = static_cast<FinishPopUp*>(host.FindScreenOrPopup("FinishPopUp"));
    // The two buttons sit at mirrored x positions, so one value describes both. If the first win
    // puts the reward button at x and Next at -x, the second win has to put them at -x and x.
    side[i] = fp->receiveObject->transform()->localPosition().x;
    EXPECT_FLOAT_EQ(fp->nextBtn->transform()->localPosition().x, -side[i]);
    PressIn("FinishPopUp", "Content/Next");
    Frame(30);
  }
  EXPECT_FLOAT_EQ(side[0], -side[1]);
}

TEST_F(GameFlow, ErrorCountingBroadcastsOnTheSixthAndAsksForInterstitialsOnTheTenthAndFifteenth) {
  Start(0);
  RecordingBridge* b = UseBridge();
  int broadcasts = 0;
  EventCenter::AddListener<>(UtilsEventType::OnQuestionMutiError, Callback<>([&] { ++broadcasts; }));
  GameObject* watch = Screen()->gameObject()->Find("Menu/TipNum/WatchAD");
  ASSERT_NE(watch, nullptr);
  std::vector<int> adsAt;
  // Comparing the request count before and after each error ties a request to the number of the
  // error that caused it, which gives {10, 15}. The broadcast is checked as 0 after the fifth
  // error and 1 after the fifteenth, so errors 7 to 15 do not repeat it.
  for (int i = 1; i <= 15; ++i) {
    int before = b->Count(AdType::Interstitial);
    Level()->ShowError({});
    if (b->Count(AdType::Interstitial) > before) adsAt.push_back(i);
    if (i == 5) {
      EXPECT_EQ(broadcasts, 0);
    }
    if (i == 6) {
      EXPECT_TRUE(watch->activeSelf()) << "the watch-an-advert hint starts";
    }
  }
  EXPECT_EQ(broadcasts, 1);
  EXPECT_EQ(adsAt, (std::vector<int>{10, 15}));
  EXPECT_EQ(host.LevelErrors(), 15);
  Level()->Refresh();
  EXPECT_EQ(host.LevelErrors(), 15) << "restart keeps the count";
  // The tip button ends the hint animation for good.
  Press("Menu/TipNum");
  Frame();
  // Find also returns inactive objects, as the next test relies on, so null here means the hint
  // object is gone and cannot be started again.
  EXPECT_EQ(Screen()->gameObject()->Find("Menu/TipNum/WatchAD"), nullptr);
}

TEST_F(GameFlow, WatchAdHintNeverStartsOnceTheTipButtonWasUsed) {
  // This is the key that the tip button itself writes, here already set before the game starts.
  // Six errors are enough for the broadcast that would otherwise start the hint, so an inactive
  // object shows that the key holds it back.
  Prefs::SetInt("storage_clickGetTip", 1);
  Start(0);
  for (int i = 0; i < 6; ++i) Level()->ShowError({});
  EXPECT_FALSE(Screen()->gameObject()->Find("Menu/TipNum/WatchAD")->activeSelf());
}

// Follows one tip through its life: the count is 0, the advert raises it to 1, and the second
// press spends it and shows the hint. Both popups announce their closing with the same event, so
// closes reaches 1 after the first and 2 after the second.
TEST_F(GameFlow, TipButtonWithNoTipsOpensGetTipsAndInstantAdvertGivesOne) {
  Start(0);
  int shows = 0, closes = 0;
  EventCenter::AddListener<>(UtilsEventType::OnTipsDialogShow, Callback<>([&] { ++shows; }));
  EventCenter::AddListener<>(UtilsEventType::OnTipsDialogClose, Callback<>([&] { ++closes; }));
  Press("Menu/TipNum");
  Frame(20);
  EXPECT_EQ(shows, 1);
  EXPECT_EQ(Prefs::GetInt("storage_clickGetTip"), 1);
  EXPECT_TRUE(Open("GetTipsPopUp"));
  EXPECT_FALSE(Open("TipsPopUp"));
  EXPECT_EQ(host.Tips(), 0);
  EXPECT_EQ(social->Count("ad_reward_loaded_fail"), 1) << "no bridge: the manager's unit is never ready";
  PressIn("GetTipsPopUp", "Content/Receive/Receive");
  Frame(20);
  EXPECT_EQ(host.Tips(), 1);
  EXPECT_FALSE(Open("GetTipsPopUp"));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(social->Count("ad_tips_finish"), 1);
  EXPECT_EQ(social->Count("ad_tips_show"), 1);
  // With a tip the button spends it and shows the hint.
  Press("Menu/TipNum");
  Frame(20);
  EXPECT_EQ(host.Tips(), 0);
  EXPECT_TRUE(Open("TipsPopUp"));
  auto* tp = static_cast<TipsPopUp*>(host.FindScreenOrPopup("TipsPopUp"));
  EXPECT_EQ(tp->tipText->text(), ConfigManager::Current()->GetQuestionModel(0).tip);
  EXPECT_FALSE(tp->tipImage->gameObject()->activeSelf());
  // The native advert is allowed because this hint is text only; the picture hint test covers the
  // other case.
  EXPECT_TRUE(tp->showNative);
  EXPECT_EQ(social->Count("scn_all_tips"), 1);
  EXPECT_EQ(social->Count("ad_use_tips"), 1);
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(20);
  EXPECT_EQ(closes, 2);
}

TEST_F(GameFlow, NoAdvertAvailableGivesNothingAndChangesNothing) {
  // Set before Start, so no advert is to be had from the first level on.
  UseAds(AdFill::None);
  Start(0);
  Press("Menu/TipNum");
  Frame(20);
  PressIn("GetTipsPopUp", "Content/Receive/Receive");
  // A long wait, so that a reward arriving late would still be caught by the check on the tip
  // count.
  Seconds(10);
  EXPECT_EQ(host.Tips(), 0);
  EXPECT_FALSE(Open("GetTipsPopUp"));
  EXPECT_EQ(host.CurrentLevelNumber(), 1);
  // The back button closes too and logs its own event.
  Press("Menu/TipNum");
  Frame(20);
  PressIn("GetTipsPopUp", "Content/Back");
  Frame(20);
  EXPECT_FALSE(Open("GetTipsPopUp"));
  // The popup has closed twice by now, first after the failed advert and then by Back, yet the
  // count is 1: only the back button logs this event.
  EXPECT_EQ(social->Count("ad_tips_close"), 1);
  EXPECT_TRUE(Level()->analytics().model.ad_tips_close);
}

TEST_F(GameFlow, SkipSpendsTwoTipsOrOpensTheSkipPopup) {
  // A skip costs two tips. With one, the press opens the popup and takes nothing; the advert
  // raises the count to 2, and the next press takes both and moves to level 2.
  Start(1);
  Press("Menu/Skip");
  Frame(20);
  EXPECT_TRUE(Open("SkipTipsPopUp"));
  EXPECT_EQ(host.Tips(), 1) << "nothing spent";
  // The popup says what a skip costs, what the player has and what its one button gives.
  auto* line = host.FindScreenOrPopup("SkipTipsPopUp")->gameObject()->Find("Content/Content/Line");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetComponent<Text>()->text(), "A skip costs 2 hints, and you have 1 hint.\nWatch a video: +1 hint");
  EXPECT_EQ(host.CurrentLevelNumber(), 1);
  EXPECT_FALSE(Screen()->_skip->interactable) << "the skip button rests for a second";
  PressIn("SkipTipsPopUp", "Content/Content/Receive/Receive");
  // Sixty frames cover both the closing of the popup and the one-second rest of the skip button,
  // so the second press finds the button usable.
  Frame(60);
  EXPECT_EQ(host.Tips(), 2);
  EXPECT_EQ(host.CurrentLevelNumber(), 1) << "the skip itself is not performed";
  EXPECT_TRUE(Screen()->_skip->interactable);
  Press("Menu/Skip");
  Frame(2);
  EXPECT_EQ(host.Tips(), 0);
  EXPECT_EQ(host.CurrentLevelNumber(), 2);
  // Skipping does not run the win sequence, but it does raise the highest level reached, so the
  // player keeps access to level 2.
  EXPECT_FALSE(host.LevelWon());
  EXPECT_EQ(UserModel::Get()->levelMaxId, 2);
  EXPECT_TRUE(Level()->analytics().model.ad_use_skip) << "lands on the next level";
  EXPECT_EQ(social->Count("scn_all_skip"), 1);
}

TEST_F(GameFlow, TipCounterNeverGoesBelowZero) {
  Start(1);
  // One tip less three would be -2; the count stops at 0 instead.
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -3);
  EXPECT_EQ(host.Tips(), 0);
  EXPECT_EQ(Screen()->_tipNum->text(), "X 0");
  EXPECT_EQ(UserModel::Get()->levelId, 1) << "the rest of the record is kept";
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 2);
  EXPECT_EQ(host.Tips(), 2);
  // Nor wraps round past the top.
  UserModel::Get()->keyCount = INT_MAX - 1;
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, 5);
  EXPECT_EQ(host.Tips(), INT_MAX);
  EventCenter::Broadcast(UtilsEventType::OnTipNumModify, -1);
  EXPECT_EQ(host.Tips(), INT_MAX - 1);
}

TEST_F(GameFlow, LevelChangeInterstitialNeverBeforeLevelElevenInNormalMode) {
  Start(0);
  RecordingBridge* b = UseBridge();
  // Forty calls for level 10 give no request and forty for level 11 give forty, so this method
  // decides by the level alone. The random draw belongs to ShowLevel, which is tried further down.
  for (int i = 0; i < 40; ++i) Screen()->ShowInterstitialAD(10);
  EXPECT_EQ(b->Count(AdType::Interstitial), 0);
  for (int i = 0; i < 40; ++i) Screen()->ShowInterstitialAD(11);
  EXPECT_EQ(b->Count(AdType::Interstitial), 40);
  EXPECT_EQ(social->Count("ad_interstitial_loaded_success"), 40);
  EXPECT_EQ(social->Count("ad_ad_interstitial_show"), 40);
  // Closes the advert shown last, so one close is logged against forty shows.
  b->last->OnAdClose();
  EXPECT_EQ(social->Count("ad_ad_interstitial_close"), 1);
  // Christmas mode lifts the level limit: even level 1 asks for an advert, which brings the count
  // from 40 to 41, and the event gets the prefix.
  Global::christmas = true;
  Screen()->ShowInterstitialAD(1);
  EXPECT_EQ(b->Count(AdType::Interstitial), 41);
  EXPECT_EQ(social->Count("christmas_ad_ad_interstitial_show"), 1);
  // Showing levels draws with 66 chances in 100.
  Global::christmas = false;
  b->shown.clear();
  // With a draw of 66 in 100, two hundred misses in a row are practically impossible, so a count
  // of 0 means that the level limit stopped the requests. The index is set again in each round so
  // that level 1 is what gets shown.
  for (int i = 0; i < 200; ++i) {
    Screen()->levelIndex = 1;
    Screen()->ShowLevel();
  }
  EXPECT_EQ(b->Count(AdType::Interstitial), 0);
}

TEST_F(GameFlow, BannerRulesForListedLevelsChristmasAndNativeAdvertPopups) {
  Start(1);
  RecordingBridge* b = UseBridge();
  // The game's services with other records.
  struct Records : GameLevelServices {
    const QuestionModel* Record(int index) override {
      static QuestionModel q{43, "043", "Q", "T", "C"};
      static QuestionModel p{3, "003", "Q", "T", "C"};
      return index == 42 ? &q : &p;
    }
  } records;
  LevelServices::Install(&records);
  Level()->InitLevel(43);
  Level()->RefreshBanner();
  // The second argument selects close requests in place of show requests. Level 43 therefore asks
  // for one close and no show, and the Christmas check below adds the second close.
  EXPECT_EQ(b->Count(AdType::Banner, true), 1);
  EXPECT_EQ(b->Count(AdType::Banner), 0);
  Level()->InitLevel(3);
  Level()->RefreshBanner();
  EXPECT_EQ(b->Count(AdType::Banner), 1);
  Global::christmas = true;
  Level()->RefreshBanner();
  EXPECT_EQ(b->Count(AdType::Banner, true), 2);
  Global::christmas = false;

  // A popup with a native advert closes the banner while open and lets the level decide after.
  native->valid = native->loaded = true;
  // Both lists are emptied so that the next counts belong to the popup alone: one close as it
  // opens and one show after it has gone.
  b->shown.clear();
  b->closed.clear();
  Press("Menu/TipNum");
  Frame(3);
  EXPECT_TRUE(native->showing);
  EXPECT_EQ(b->Count(AdType::Banner, true), 1);
  auto* tp = static_cast<TipsPopUp*>(host.FindScreenOrPopup("TipsPopUp"));
  EXPECT_FLOAT_EQ(tp->marginY(), BasePopUp::kNativeMarginY);
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(20);
  EXPECT_FALSE(native->showing);
  EXPECT_EQ(b->Count(AdType::Banner), 1);

  // Without a native advert the banner is left alone.
  native->valid = native->loaded = false;
  b->shown.clear();
  b->closed.clear();
  // The tip was spent on the hint above, so the count is 0 and this press opens the skip popup
  // instead of skipping.
  Press("Menu/Skip");
  Frame(3);
  EXPECT_EQ(b->Count(AdType::Banner, true), 0);
  auto* sp = static_cast<SkipTipsPopUp*>(host.FindScreenOrPopup("SkipTipsPopUp"));
  EXPECT_FLOAT_EQ(sp->marginY(), 0);
  // The records object is local to this test, so it has to be taken out before the scope ends or
  // the installed pointer would dangle.
  LevelServices::Install(nullptr);
}

// The game as shipped (no bridge): the banner the player sees follows every rule, and comes back
// after each screen that closed it.
TEST_F(GameFlow, TheShippedBannerFollowsLevelsSelectsOfferAndChristmas) {
  Start(0, 10);
  ASSERT_EQ(host.CurrentLevelNumber(), 10);
  EXPECT_TRUE(ads->BannerVisible());
  // Within this test the name hides the fixture's Screen() method. Each entry holds the button
  // that opens a screen, the screen's name and the path of its back button.
  struct Screen { const char* open; const char* name; const char* back; };
  for (const Screen& s : {Screen{"Menu/Select", "LevelSelectController", "Content/Back"},
                          Screen{"Menu/Christ", "LevelSelectChristmasController", "Content/Back"}}) {
    Press(s.open);
    // The banner is read once the opening or closing has had time to finish; the same wait is used
    // around the offer.
    Seconds(0.6f);
    EXPECT_FALSE(ads->BannerVisible()) << s.name << " is open";
    PressIn(s.name, s.back);
    Seconds(0.6f);
    EXPECT_TRUE(ads->BannerVisible()) << "after " << s.name;
  }
  ASSERT_TRUE(LevelSelectLinks::ShowLimitedTime(600));
  Seconds(0.6f);
  EXPECT_FALSE(ads->BannerVisible()) << "the offer is open";
  PressIn("LimitedTimePopUp", "Content/Back");
  Seconds(0.6f);
  EXPECT_TRUE(ads->BannerVisible()) << "after the offer";
  Show(11);  // listed as banner-free
  EXPECT_FALSE(ads->BannerVisible());
  Show(12);
  EXPECT_TRUE(ads->BannerVisible());
  Global::christmas = true;
  // Setting the mode shows no new level, so the current one is asked to apply its banner rule
  // again.
  Level()->RefreshBanner();
  EXPECT_FALSE(ads->BannerVisible()) << "the Christmas mode has no banner";
  Global::christmas = false;
}

TEST_F(GameFlow, PictureHintHasNoNativeAdvertAndTheNextLevelClearsIt) {
  // The native advert is ready throughout, so its absence beside the picture comes from the
  // picture and not from a lack of adverts.
  native->valid = native->loaded = true;
  Start(2);
  // Set after Start, because showing a level clears the picture, as the check after Show(2)
  // confirms.
  Global::tipSprite = Sprite::Load("emoji:🐔");
  Press("Menu/TipNum");
  Frame(3);
  auto* tp = static_cast<TipsPopUp*>(host.FindScreenOrPopup("TipsPopUp"));
  EXPECT_TRUE(tp->tipImage->gameObject()->activeSelf());
  EXPECT_FALSE(tp->showNative);
  EXPECT_FALSE(native->showing);
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(20);
  Show(2);
  EXPECT_EQ(Global::tipSprite, nullptr);
  Press("Menu/TipNum");
  Frame(3);
  // The popup is kept after closing, so the same pointer can be read again for the second hint.
  EXPECT_FALSE(tp->tipImage->gameObject()->activeSelf());
  EXPECT_TRUE(native->showing);
}

TEST_F(GameFlow, TipPopupIsMadeOnceAndKept) {
  Start(5);
  Press("Menu/TipNum");
  Frame(20);
  GameObject* first = host.FindScreenOrPopup("TipsPopUp")->gameObject();
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(20);
  Press("Menu/TipNum");
  Frame(20);
  EXPECT_EQ(host.FindScreenOrPopup("TipsPopUp")->gameObject(), first);
  // The same pointer alone would not reveal a spare copy left among the popups, so the children
  // with that name are counted too.
  int copies = 0;
  for (int i = 0; i < Popups()->gameObject()->childCount(); ++i)
    copies += Popups()->gameObject()->GetChild(i)->name() == first->name();
  EXPECT_EQ(copies, 1);
}

TEST_F(GameFlow, ShakeHintStartsFourSecondsIntoALevelAndStopsOnRestart) {
  Start(0);
  Transform* bulb = Screen()->mTipLightTrans();
  ASSERT_NE(bulb, nullptr);
  // The limit is four seconds: nothing moves at 3.8 s, and the tween runs at 4.2 s.
  Seconds(3.8f);
  EXPECT_FALSE(Screen()->tipTween.IsActive());
  Seconds(0.4f);
  EXPECT_TRUE(Screen()->tipTween.IsActive());
  Press("Menu/Refresh");
  EXPECT_FALSE(Screen()->tipTween.IsActive());
  // Stopping the tween partway could leave the bulb at an odd size, so a restart also has to put
  // the scale back to 1.
  EXPECT_EQ(bulb->localScale(), (Vec3{1, 1, 1}));
  EXPECT_TRUE(Level()->analytics().model.click_refresh);
  Screen()->notifyUseTip("Level090");
  // Five seconds is past the four-second wait, so a tween that is still idle is due to the level's
  // name.
  Seconds(5);
  EXPECT_FALSE(Screen()->tipTween.IsActive()) << "level 090 has no shake";
}

TEST_F(GameFlow, MissingOrBrokenTemplatesShowTheEmptyLevel) {
  // A copy of the resources with a broken template for level 2.
  std::filesystem::copy(std::string(ZN_SOURCE_DIR) + "/resources", dir / "res", std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(dir / "res/Levels/Level050");
  // The file is valid JSON but names a component type that does not exist, so the failure comes
  // while the level is being built and not while the file is parsed.
  std::ofstream(dir / "res/Levels/Level050/002.json") << R"({"name":"002","components":[{"type":"NoSuchLevel"}]})";
  // The root is changed before Start so that the game loads from the copy.
  Resources::SetRoot((dir / "res").string());
  Start(0);
  int errors = 0;
  // The sink refers to the local counter, so the old one is put back as soon as the two Show calls
  // are done.
  auto old = Debug::SetSink([&](LogLevel l, const std::string&) { errors += l == LogLevel::Error; });
  Show(2);
  Show(2);
  Debug::SetSink(old);
  EXPECT_EQ(errors, 1) << "logged once";
  EXPECT_NE(Level()->GetComponent<EmptyLevel>(), nullptr);
  EXPECT_EQ(Level()->levelTitleText->text(), "Lv.2");
  // The empty level's skip button wins it.
  host.LevelRoot()->Find("Skip")->GetComponent<Button>()->onClick.Invoke();
  EXPECT_TRUE(host.LevelWon());
}

TEST_F(GameFlow, AfterTheLastLevelComesCountPlusOneThenLevelOne) {
  Start(0);
  // The count includes one extra place after the last level. If it were 301, the test would show
  // level 300, go on to place 301 with the first record's template, and then return to level 1.
  int count = ConfigManager::Current()->GetQuestionCount();
  Show(count - 1);
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  EXPECT_EQ(host.CurrentLevelNumber(), count) << "the extra place shows the first record's template";
  EXPECT_EQ(Level()->templateName(), ConfigManager::Current()->GetQuestionModel(0).name);
  EventCenter::Broadcast(UtilsEventType::NextLevel);
  EXPECT_EQ(host.CurrentLevelNumber(), 1);
}

TEST_F(GameFlow, ChristmasModeLogsWithItsPrefix) {
  Start(0);
  Global::christmas = true;
  Level()->Completion({});
  // Just past the 0.5 s at which a win is written down, which is when this event is logged.
  Seconds(0.6f);
  EXPECT_EQ(social->Count("christmas_scn_lv_show_finish_1"), 1);
}

TEST_F(GameFlow, RemindersAreRegisteredFromLevelSixOnOncePerRun) {
  Start(0);
  for (int n = 1; n <= 3; ++n) Show(n);
  EXPECT_EQ(notifications->cancels, 0);
  // Levels above 5 (made here directly: the shipped list is shorter).
  for (int n : {6, 7}) {
    GameObject* level = Instantiate(Resources::LoadTemplate("Main/EmptyLevel"), Screen()->gameObject()->Find("Content"));
    level->GetComponent<LevelBasePage>()->InitLevel(n);
    Frame(2);
  }
  // Registering starts by cancelling what was there, so the number of cancels tells how often it
  // ran. Levels 6 and 7 both qualify, yet the count is 1.
  EXPECT_EQ(notifications->cancels, 1);
  EXPECT_EQ(notifications->list.size(), 22u);
}

TEST_F(GameFlow, TapMarksComeFromThePoolWithoutNewObjects) {
  Start(0);
  Transform* level = Level()->transform();
  for (int i = 0; i < 3; ++i) UtilsHud::ShowTap(level, {});
  Frame(30);
  SceneObjectPoolSingle* pool = SceneObjectPool::GetPool(UtilsHud::kTapTag);
  ASSERT_NE(pool, nullptr);
  // Idle and visible marks together are what the pool owns. The first three taps filled it, so if
  // later rounds made new objects this sum would grow.
  size_t owned = pool->cachelist().size() + pool->showlist().size();
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 3; ++i) {
      GameObject* dot = UtilsHud::ShowTap(level, {float(i), 0, 0});
      EXPECT_EQ(dot->GetSiblingIndex(), 1);
    }
    // Gives the three marks time to return to the pool; the next round could not reuse them while
    // they were still showing.
    Frame(30);
  }
  EXPECT_EQ(pool->cachelist().size() + pool->showlist().size(), owned);
  EXPECT_EQ(pool->cachelist().size(), 3u);
}

TEST_F(GameFlow, AnalyticsCatalogueOfOnePlayedLevel) {
  Start(1);
  Press("Menu/TipNum");
  Frame(20);
  PressIn("TipsPopUp", "Content/Panel/OK");
  Frame(20);
  Level()->ShowError({});
  Level()->Completion({});
  Seconds(1.4f);
  PressIn("FinishPopUp", "Content/Next");
  Frame(2);
  std::vector<std::string> names = social->Names();
  std::vector<std::string> want = {"ShowFirstLevel", "ShowContent", "click_tips", "ad_use_tips", "scn_all_tips",
                                   "scn_lv_show_finish_1", "ad_reward_loaded_fail", "ad_all_topic",
                                   "ad_tips_finish_close", "scn_lv1"};
  // Keeps the logged order and ignores other events. A listed event logged twice would stay in
  // twice, so the comparison checks order and repeats together.
  std::vector<std::string> got;
  for (auto& n : names)
    if (std::find(want.begin(), want.end(), n) != want.end()) got.push_back(n);
  EXPECT_EQ(got, want);
  const SocialEvent* record = social->Find("scn_lv1");
  ASSERT_NE(record, nullptr);
  std::vector<std::string> keys;
  for (auto& [k, v] : record->values) keys.push_back(k);
  ASSERT_EQ(keys.size(), 21u);
  EXPECT_EQ(keys.front(), "duration");
  EXPECT_EQ(keys.back(), "tipsCount");
  EXPECT_EQ(record->params.at("click_tips"), "1");
  EXPECT_EQ(record->params.at("ad_use_tips"), "1");
  // Flags that were not set are written as 0 and not left out, so the record keeps its 21 values
  // whatever the player did.
  EXPECT_EQ(record->params.at("click_skip"), "0");
  EXPECT_EQ(social->Find("click_tips")->params.at("level"), "1");
}

}  // namespace zn::test

namespace zn::test {
TEST_F(GameFlow, ChristmasInvitationAtMostOnceADayInTheSeason) {
  // Due writes these dates itself, so both are removed to start as a player who has not been
  // invited.
  Prefs::DeleteKey(ChristmasInvitationRule::kShowChristTimeKey);
  Prefs::DeleteKey(ChristmasInvitationRule::kShowChristFirstTimeKey);
  EXPECT_FALSE(ChristmasInvitationRule::Due(2026, 11, 30));
  EXPECT_TRUE(Prefs::GetString(ChristmasInvitationRule::kShowChristFirstTimeKey).empty());
  EXPECT_TRUE(ChristmasInvitationRule::Due(2026, 12, 1));
  EXPECT_EQ(Prefs::GetString(ChristmasInvitationRule::kShowChristFirstTimeKey), "2026-12-1");
  EXPECT_FALSE(ChristmasInvitationRule::Due(2026, 12, 1)) << "once a day";
  // A new day within the season, which here runs over the new year: 1 December and 6 January are
  // accepted, 30 November and 7 January are not. The date of the last invitation moves on while
  // the first one stays. Months and days are stored without a leading zero.
  EXPECT_TRUE(ChristmasInvitationRule::Due(2027, 1, 6));
  EXPECT_EQ(Prefs::GetString(ChristmasInvitationRule::kShowChristTimeKey), "2027-1-6");
  EXPECT_EQ(Prefs::GetString(ChristmasInvitationRule::kShowChristFirstTimeKey), "2026-12-1") << "written once";
  EXPECT_FALSE(ChristmasInvitationRule::Due(2027, 1, 7));
  // In the game: the first frame of a level after the first win of the run.
  Prefs::DeleteKey(ChristmasInvitationRule::kShowChristTimeKey);
  // Fixes the day, so the result does not depend on the real clock. The stored last date is
  // removed just before, so the once-a-day rule cannot stand in the way.
  ChristmasInvitationRule::today = [] { return std::array<int, 3>{2026, 12, 24}; };
  Start(0);
  Level()->Completion({});
  Seconds(1.4f);
  PressIn("FinishPopUp", "Content/Next");
  Frame(3);
  EXPECT_TRUE(Open("ChristPopUp"));
}
}  // namespace zn::test

namespace zn::test {

TEST_F(GameFlow, TheFinishHeadingIsNotSaidTwice) {
  Start(0, 1);
  // Looks the heading up afresh at each use, and gives null while the popup does not exist yet.
  auto title = [&] {
    Component* p = host.FindScreenOrPopup("FinishPopUp");
    GameObject* g = p ? p->gameObject()->Find("Content/Panel/Title") : nullptr;
    return g ? g->GetComponent<Text>() : nullptr;
  };
  // Opens the popup directly, without a win, so the level number can be chosen freely.
  auto show = [&](int level) {
    Popups()->ShowFinish(level, false);
    Seconds(0.5f);
  };
  auto hide = [&] {
    Popups()->Find("FinishPopUp")->Hide();
    Seconds(0.5f);
  };
  show(2);
  ASSERT_NE(title(), nullptr);
  EXPECT_TRUE(title()->gameObject()->activeSelf()) << "a line of its own: the heading stays";
  hide();
  // A level line that already says the heading ("Cluck cluck! Well done!" under "Well done!").
  const std::string line = ConfigManager::Current()->GetQuestionModel(0).completeTip;
  // Making the heading equal to level 1's whole line guarantees a repeat whatever the configured
  // texts are. Level 1 then hides the heading, and level 2, whose line differs, has to switch it
  // on again because the popup is reused.
  title()->SetText(line);
  show(1);
  EXPECT_FALSE(title()->gameObject()->activeSelf());
  hide();
  show(2);
  EXPECT_TRUE(title()->gameObject()->activeSelf()) << "the next level's own line brings it back";
}

}  // namespace zn::test

namespace zn::test {

TEST_F(GameFlow, TheHouseRewardedAdvertPromisesNoAmountOfItsOwn) {
  UseAds(AdFill::House);
  Start(0, 1);
  ASSERT_TRUE(LevelSelectLinks::ShowLimitedTime(600));
  Seconds(0.6f);
  PressIn("LimitedTimePopUp", "Content/Panel/Receive");  // the offer pays two tips
  Frame(5);
  GameObject* card = nullptr;
  // The advert card is a root object of its own, so it is looked for among the roots and not under
  // the popups.
  World::Get().ForEachRoot([&](GameObject* root) {
    if (root->name() == "HouseRewarded") card = root;
  });
  ASSERT_NE(card, nullptr) << "the house advert is on screen";
  // Inactive texts are included, so an amount that would appear later is found too. The offer pays
  // two tips and the tip popup one, so a fixed amount on the shared card would be wrong for one of
  // them.
  for (Text* t : card->GetComponentsInChildren<Text>(true))
    EXPECT_EQ(t->text().find("💡"), std::string::npos) << t->gameObject()->name() << ": " << t->text();
  // Takes the full-screen advert down again before the test ends.
  ads->CloseFullScreen();
}

}  // namespace zn::test
