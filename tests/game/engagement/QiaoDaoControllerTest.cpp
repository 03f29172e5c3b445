/*
 * Runs the daily claim board as the game does: ControllerManager opens it, frames are stepped by
 * hand, and buttons or methods are pressed on the live controller. A claim is followed along two
 * paths, the tip event that pays it out and the count and date that QiaoDaoManager stores. Time
 * comes from the fixture's now, so a test moves to the next day by adding kDay and calling Init
 * again. The social and ad objects are swapped for test ones and put back afterwards.
 */
#include "game/engagement/QiaoDaoController.h"

#include "EngagementFixture.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/engagement/QiaoDaoManager.h"
#include "game/ui/UtilsHud.h"
#include "platform/ads/AdMediation.h"
#include "platform/social/SocialSdk.h"

#include "tests/game/GameData.h"

namespace {

class QiaoDaoControllerTest : public EngagementFixture {
 protected:
  void SetUp() override {
    EngagementFixture::SetUp();
    test_game_data::Load();
    social = new zn::FakeSocialSdk;
    previousSocial = zn::SocialSdk::Install(std::unique_ptr<zn::SocialSdk>(social));
    // No ad is filled, so a test decides itself how the video ends by calling CompleteMethod.
    previousAds = zn::AdMediation::Install(std::make_unique<zn::DesktopAdMediation>(zn::AdFill::None));
    // This setting is static and outlives the test, which is why TearDown writes ContentController
    // back.
    ControllerManager::gameScreenClass = "MenuController";
    QiaoDaoController::InstallOpener();
    manager = zn::GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
    // Each payout arrives here as its amount, so an empty vector means that nothing has been paid
    // yet.
    EventCenter::AddListener(UtilsEventType::OnTipNumModify, zn::Callback<int>([this](int n) { tips.push_back(n); }));
  }
  void TearDown() override {
    test_game_data::Forget();
    // The returned fake is destroyed here, so social must not be used after this line.
    zn::SocialSdk::Install(std::move(previousSocial));
    zn::AdMediation::Install(std::move(previousAds));
    ControllerManager::gameScreenClass = "ContentController";
    EngagementFixture::TearDown();
  }
  void Frames(int n) {
    // One frame is 1/60 s: 6 frames make 0.1 s and 30 make half a second.
    for (int i = 0; i < n; ++i) zn::World::Get().Step(1.f / 60, 1.f / 60);
  }
  // Can be null until the board has been opened for the first time.
  QiaoDaoController* Board() { return manager->GetController<QiaoDaoController>(); }
  // Gives one digit per tile, day 1 first: 0 is claimed, 1 can be claimed today, 2 is still to
  // come. Day 4 before its claim reads 00012.
  std::string Tiles() {
    std::string s;
    for (auto& i : Board()->items) s += char('0' + i->type());
    return s;
  }
  bool ButtonsShown() {
    return Board()->receiveButton->gameObject()->activeSelf() && Board()->receiveDoubleObject->activeSelf();
  }
  ControllerManager* manager = nullptr;
  zn::FakeSocialSdk* social = nullptr;
  std::unique_ptr<zn::SocialSdk> previousSocial;
  std::unique_ptr<zn::AdMediation> previousAds;
  std::vector<int> tips;
};

TEST_F(QiaoDaoControllerTest, OpensByItselfOnAFreshInstallAndClaimsOncePerDay) {
  manager->Init();
  // Three frames are 0.05 s, short of the 0.1 s delay; the six that follow bring the total to 0.15
  // s.
  Frames(3);
  EXPECT_FALSE(Board() && Board()->gameObject()->activeSelf()) << "not before 0.1 s";
  Frames(6);
  QiaoDaoController* board = Board();
  ASSERT_TRUE(board->gameObject()->activeSelf());
  Frames(30);
  EXPECT_EQ(Tiles(), "12222");
  EXPECT_EQ(board->tipNum, 1);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(board->items[3]->tipNumText->text(), "X2");
  EXPECT_EQ(board->items[1]->dayText->text(), "Day 2");
  EXPECT_EQ(social->Count("qiaodao_first_show"), 1);

  // The claim writes its confirmation into a HudMsg, so the scene gets one with a Text on the same
  // object.
  zn::GameObject* toast = zn::GameObject::Create("Msg");
  toast->AddComponent<zn::Text>();
  toast->AddComponent<HudMsg>();
  board->receiveButton->Press();
  EXPECT_EQ(tips, std::vector<int>{1});
  EXPECT_TRUE(toast->activeSelf()) << "the claim is confirmed";
  EXPECT_EQ(toast->GetComponent<zn::Text>()->text(), "+1 💡");
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 1);
  Frames(30);
  EXPECT_FALSE(board->gameObject()->activeSelf());

  // From the menu after today's claim: shown with both claim buttons hidden; no second claim.
  manager->ShowQiaoDao();
  Frames(30);
  EXPECT_EQ(Tiles(), "02222");
  EXPECT_FALSE(ButtonsShown());
  // Hidden buttons cannot be pressed, so the methods are called directly: they must refuse a
  // second claim on their own.
  board->Receive();
  board->ReceiveDouble();
  EXPECT_EQ(tips, std::vector<int>{1});
}

TEST_F(QiaoDaoControllerTest, DoubleClaimOnDayFourGivesFourTipsOnceWhateverTheVideoSays) {
  // Three claims made and none today means day 3 + 1 = 4, which is worth two tips, or four when
  // doubled.
  zn::Prefs::SetInt(QiaoDaoManager::CountKey, 3);
  manager->ShowQiaoDao();
  Frames(30);
  QiaoDaoController* board = Board();
  EXPECT_EQ(Tiles(), "00012");
  EXPECT_EQ(board->tipNum, 2);
  board->receiveDoubleButton->Press();
  EXPECT_TRUE(tips.empty()) << "the claim is spent before the video ends";
  EXPECT_EQ(QiaoDaoManager::QiaoDaoCount(), 4);
  EXPECT_TRUE(QiaoDaoManager::TodayQiaoDao());
  zn::GameObject* toast = zn::GameObject::Create("Msg");
  toast->AddComponent<zn::Text>();
  toast->AddComponent<HudMsg>();
  // The day was already used up by the press, so even an unfinished video pays the four tips; the
  // second result finds nothing left to pay.
  board->CompleteMethod(false, "House");
  board->CompleteMethod(true, "House");
  EXPECT_EQ(tips, std::vector<int>{4});
  EXPECT_EQ(toast->GetComponent<zn::Text>()->text(), "+4 💡");

  // The next day wraps after day 5: day 5 now, then day 1.
  now += kDay;
  // Init reads the stored state again: 4 claims give day 5, and after the next claim 5 mod 5 = 0
  // leads back to day 1.
  board->Init();
  EXPECT_EQ(Tiles(), "00001");
  board->Receive();
  now += kDay;
  board->Init();
  EXPECT_EQ(Tiles(), "12222");
  EXPECT_EQ(board->tipNum, 1);
}

TEST_F(QiaoDaoControllerTest, BackAfterTheSecondClaimLogsDayThree) {
  zn::Prefs::SetInt(QiaoDaoManager::CountKey, 1);
  manager->ShowQiaoDao();
  Frames(30);
  Board()->receiveButton->Press();
  Frames(30);
  manager->ShowQiaoDao();
  Frames(30);
  Board()->ClickBack();
  // Two claims are now stored, and the event carries the following number, 3, although today's
  // claim was for day 2. The first-close event is counted once, even though the board has now gone
  // away twice.
  EXPECT_EQ(social->Count("qiaodao_3_close"), 1);
  EXPECT_EQ(social->Count("qiaodao_first_close"), 1);
}

}  // namespace

namespace {

TEST_F(QiaoDaoControllerTest, TheBoardSpeaksTheGamesLanguage) {
  manager->ShowQiaoDao();
  Frames(30);
  QiaoDaoController* board = Board();
  struct Case { LanguageType lang; const char* day2; const char* doubled; };
  // English comes last, so the loop leaves the language at en.
  for (const Case& c : {Case{LanguageType::de, "Tag 2", "🎬 Doppelt abholen"}, Case{LanguageType::ja, "2日目", "🎬 2倍受け取る"},
                        Case{LanguageType::cn, "第2天", "🎬 双倍领取"}, Case{LanguageType::en, "Day 2", "🎬 Claim ×2"}}) {
    ConfigManager::SetLanguage(c.lang);  // the switch event reaches the open board
    EXPECT_EQ(board->items[1]->dayText->text(), c.day2);
    EXPECT_EQ(board->receiveDoubleText->text(), c.doubled);
  }
}

}  // namespace
