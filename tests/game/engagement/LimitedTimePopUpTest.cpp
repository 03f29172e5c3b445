/*
 * Tests the limited-time offer popup: its countdown, the rewarded video that pays out tips, its
 * links, and the menu clock that opens it. The fixture builds the two managers, installs a fake
 * advert service and records the tips granted and the addresses opened. Two clocks are at work:
 * Frames steps the world, which runs the countdown, while setting now moves the device clock,
 * which decides whether today's window is still open.
 */
#include "game/engagement/LimitedTimePopUp.h"

#include "EngagementFixture.h"
#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/AppSetting.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/engagement/UtilsLimitedTime.h"
#include "game/play/LevelSelectLinks.h"
#include "game/play/MenuController.h"
#include "game/ui/PopUpManager.h"
#include "platform/ads/AdMediation.h"

#include "tests/game/GameData.h"

namespace {

class LimitedTimePopUpTest : public EngagementFixture {
 protected:
  void SetUp() override {
    // Comes first because it resets the world, which would otherwise take away the managers
    // created below.
    EngagementFixture::SetUp();
    test_game_data::Load();
    AppSetting::UrlPrivacy = "https://example.test/privacy";
    AppSetting::UrlTerms = "https://example.test/terms";
    // Install takes ownership of the fake. The raw pointer is kept to drive it, and is good until
    // TearDown puts the previous service back.
    ads = new zn::FakeAdMediation;
    previousAds = zn::AdMediation::Install(std::unique_ptr<zn::AdMediation>(ads));
    MenuController::openUrl = [this](const std::string& u) { opened.push_back(u); };
    manager = zn::GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
    popups = zn::GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
    EventCenter::AddListener(UtilsEventType::OnTipNumModify, zn::Callback<int>([this](int n) { tips.push_back(n); }));
  }
  void TearDown() override {
    test_game_data::Forget();
    // The handler captures the fixture, so it must not outlive it.
    MenuController::openUrl = nullptr;
    zn::AdMediation::Install(std::move(previousAds));
    EngagementFixture::TearDown();
  }
  // Each step is a sixtieth of a second, so 60 frames make one second.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) zn::World::Get().Step(1.f / 60, 1.f / 60);
  }
  // Opened as the menu opens it, and given time to pop up.
  LimitedTimePopUp* Open(int seconds) {
    // The checks here do not stop the test, so on failure the caller may receive null.
    EXPECT_TRUE(LevelSelectLinks::ShowLimitedTime(seconds));
    auto* p = dynamic_cast<LimitedTimePopUp*>(popups->Find(LimitedTimePopUp::kName));
    EXPECT_NE(p, nullptr);
    return p;
  }
  std::string Label(LimitedTimePopUp* p) { return p->timeLabel->text(); }

  zn::FakeAdMediation* ads = nullptr;
  std::unique_ptr<zn::AdMediation> previousAds;
  ControllerManager* manager = nullptr;
  PopUpManager* popups = nullptr;
  // One entry for each grant, so a test sees both the amount and how often it was given.
  std::vector<int> tips;
  std::vector<std::string> opened;
};

TEST_F(LimitedTimePopUpTest, CountdownShowsMinutesAndSecondsAndClosesAtZero) {
  LimitedTimePopUp* p = Open(61);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->showNativeAD()) << "this popup never carries the native advert";
  Frames(1);
  // The first step already takes a second off, so a count of 61 first shows one minute.
  EXPECT_EQ(Label(p), "00:01:00");
  Frames(60);
  EXPECT_EQ(Label(p), "00:00:59");
  EXPECT_EQ(p->_leftTime, 59);

  // A fresh count replaces the running one; at zero the popup closes without touching the label.
  p->SetLimitedTime(2);
  Frames(1);
  EXPECT_EQ(Label(p), "00:00:01");
  // 70 frames are a little over a second, which leaves room for rounding in the summed steps. A
  // count of 2 shows 1 at once, 0 a second later, and closes a second after that.
  Frames(70);
  EXPECT_EQ(Label(p), "00:00:00");
  EXPECT_TRUE(popups->IsOpen(LimitedTimePopUp::kName));
  Frames(70);
  EXPECT_FALSE(popups->IsOpen(LimitedTimePopUp::kName));
  EXPECT_EQ(Label(p), "00:00:00");
}

TEST_F(LimitedTimePopUpTest, ZeroClosesOnTheFirstStepWithoutChangingTheLabel) {
  LimitedTimePopUp* p = Open(3599);
  Frames(30);
  // 3599 less the first second is 3598, which is 59 * 60 + 58.
  EXPECT_EQ(Label(p), "00:59:58");
  p->SetLimitedTime(0);
  Frames(30);
  EXPECT_FALSE(popups->IsOpen(LimitedTimePopUp::kName));
  EXPECT_EQ(Label(p), "00:59:58");
}

TEST_F(LimitedTimePopUpTest, TheVideoGivesTwoTipsOnceAndASkipGivesNone) {
  // The fake has no video to offer until it is started.
  ads->Init(nullptr);
  LimitedTimePopUp* p = Open(600);
  Frames(30);
  p->receive->Press();
  p->receive->Press();  // a second tap while the video plays asks for nothing more
  EXPECT_EQ(ads->requests().rewarded, 1);
  EXPECT_TRUE(popups->IsOpen(LimitedTimePopUp::kName)) << "open until the video ends";
  ASSERT_TRUE(ads->CompleteReward(true));
  EXPECT_EQ(tips, std::vector<int>{2});
  EXPECT_FALSE(popups->IsOpen(LimitedTimePopUp::kName));

  // Lets the closing finish before the popup is opened again.
  Frames(30);
  Open(500);
  Frames(30);
  // The test goes on with the first pointer, so it relies on the closed popup being kept and shown
  // again rather than built anew.
  p->receive->Press();
  ASSERT_TRUE(ads->CompleteReward(false));
  EXPECT_EQ(tips, std::vector<int>{2}) << "a skipped video gives nothing";
  EXPECT_FALSE(popups->IsOpen(LimitedTimePopUp::kName));
}

TEST_F(LimitedTimePopUpTest, WithoutAnAdvertTheReceiveButtonChangesNothing) {
  LimitedTimePopUp* p = Open(600);  // the SDK has not started: nothing to show
  Frames(30);
  p->receive->Press();
  // The press must not even ask for a video, and the offer stays open so the player can try again.
  EXPECT_EQ(ads->requests().rewarded, 0);
  EXPECT_TRUE(tips.empty());
  EXPECT_TRUE(popups->IsOpen(LimitedTimePopUp::kName));
}

TEST_F(LimitedTimePopUpTest, LinksOpenTheSettingsPagesAndTheScrollStartsAtTheTop) {
  LimitedTimePopUp* p = Open(600);
  Frames(30);
  p->privacyPolicy->Press();
  p->terms->Press();
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/privacy", "https://example.test/terms"}));

  // Scrolls the offer down before it is hidden; otherwise the position would be 0 at the next
  // opening with or without a reset.
  p->scrollRect->content->SetAnchoredPosition({0, 120});
  p->Hide();
  Frames(30);
  Open(500);
  EXPECT_EQ(p->scrollRect->content->anchoredPosition().y, 0) << "each opening shows the offer from its top";
}

TEST_F(LimitedTimePopUpTest, TheMenuClockOpensTheOfferOnlyWhileTodaysWindowLasts) {
  auto* menu = manager->GetController<MenuController>();
  ASSERT_NE(menu, nullptr);
  menu->gameObject()->SetActive(true);
  Frames(30);
  zn::GameObject* clock = menu->gameObject()->Find("Content/Limited");
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->activeSelf()) << "the first menu of the day starts the window";
  // Moves the device clock ten minutes into the window; the frames run so far did not move it.
  now += 600;
  clock->GetComponent<zn::Button>()->Press();
  auto* p = dynamic_cast<LimitedTimePopUp*>(popups->Find(LimitedTimePopUp::kName));
  ASSERT_NE(p, nullptr);
  Frames(1);
  // One step has taken one second, so the popup was opened with 2999 s left. With 600 s already
  // gone, that puts the window at 3599 s from its start.
  EXPECT_EQ(p->_leftTime, 2998);
  p->Hide();
  Frames(30);

  // The window has run out: no clock, and the opener refuses.
  now += 3000;
  // The device clock is now 600 + 3000 = 3600 s past the start. Hiding the menu and activating it
  // again makes it decide afresh whether to show the clock.
  menu->Hide();
  Frames(30);
  menu->gameObject()->SetActive(true);
  Frames(30);
  EXPECT_FALSE(clock->activeSelf());
  // Called directly, since the button is hidden: the opener has to check the window itself.
  menu->OpenLimitedTime();
  EXPECT_FALSE(popups->IsOpen(LimitedTimePopUp::kName));
}

}  // namespace
