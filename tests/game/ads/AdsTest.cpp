/*
 * Drives the advert code with fake SDK objects and checks what those recorded. The fixture empties
 * the world and installs its own social SDK before a test, then clears the static settings that
 * the tests change. Queued actions run inside world steps, so a test decides through Frame when
 * they happen. The advert tests install a bridge or a native plugin, call ADManager, AdBridge or
 * NativeAd, and read the result through a raw pointer kept from before ownership was handed over.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/ads/ADManager.h"
#include "game/ads/NativeAd.h"
#include "game/app/AppSetting.h"
#include "game/app/Global.h"
#include "platform/ads/NativeAdPlugin.h"
#include "platform/social/SocialSdk.h"
#include "tests/game/play/PlayScene.h"

namespace zn::test {
namespace {

class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    // Ownership passes to SocialSdk::Install on the next line. The raw pointer stays usable only
    // until TearDown installs the previous SDK again.
    social = new FakeSocialSdk();
    oldSocial = SocialSdk::Install(std::unique_ptr<SocialSdk>(social));
  }
  void TearDown() override {
    // The world goes first, so components are torn down while the bridge and the social SDK are
    // still installed. The values reset below are static and would otherwise carry over into the
    // next test.
    World::Get().Reset();
    AdBridge::InstallBridge(nullptr);
    SocialSdk::Install(std::move(oldSocial));
    Global::christmas = false;
    Global::currentRegion.clear();
    ADUnitIDModel::ClearCurrentModel();
    Prefs::DeleteKey(ADUnitIDModel::kPrefsKey);
    AppSetting::ResetToDefaults();
  }
  static void Frame() { World::Get().Step(1.f / 60, 1.0 / 60); }
  FakeSocialSdk* social = nullptr;
  std::unique_ptr<SocialSdk> oldSocial;
};

TEST_F(AdsTest, LoomRunsQueuedActionsOnLaterFramesInOrder) {
  std::vector<std::string> ran;
  float queuedAt = Time::time;
  Loom::QueueOnMainThread([&] { ran.push_back("a"); }, 0);
  // Half a millisecond is far less than one frame of about 16.7 ms, so "b" is due on the same
  // first frame as "a".
  Loom::QueueOnMainThread([&] { ran.push_back("b"); }, 0.0005f);
  Loom::QueueOnMainThread([&] { ran.push_back("late"); }, 2);
  Loom::QueueOnMainThread(nullptr, 0);  // an empty action is skipped
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  // Frames that end before the 2 s are up (the clock adds up exactly, so the frame that reaches 2 s runs it).
  while (Time::time - queuedAt + 1.0f / 60 < 1.999f) {
    Frame();
    // An assert, so the loop ends at the first frame where the 2 s action ran too early.
    ASSERT_EQ(ran.size(), 2u) << "at " << Time::time - queuedAt;
  }
  // The loop looks one frame ahead and stops at about 1.983 s, because one more frame would pass
  // 1.999 s. The first frame here lands on about 2 s, and the second gives room for float
  // rounding.
  Frame();
  Frame();
  EXPECT_EQ(ran.back(), "late");
}

TEST_F(AdsTest, LoomAcceptsActionsFromOtherThreadsAndQueuedDuringABatchWaits) {
  // The queue exists on the main thread before producers start (the game makes it with its popups).
  ASSERT_NE(Loom::instance(), nullptr);
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) Loom::QueueOnMainThread([&] { ++ran; }, 0);
    });
  // Joining before the frame makes sure that all 4 x 250 = 1000 actions are queued when the batch
  // starts.
  for (auto& t : threads) t.join();
  bool nestedRan = false;
  // The outer action is queued last and itself queues another. The inner one therefore arrives
  // while the batch is already running.
  Loom::QueueOnMainThread([&] { Loom::QueueOnMainThread([&] { nestedRan = true; }, 0); }, 0);
  Frame();
  EXPECT_EQ(ran.load(), 1000);
  EXPECT_FALSE(nestedRan) << "queued while the batch ran: next frame";
  Frame();
  EXPECT_TRUE(nestedRan);
}

TEST_F(AdsTest, ASecondLoomDestroysItsOwnObject) {
  Loom* first = Loom::instance();
  GameObject* second = GameObject::Create("Another");
  second->AddComponent<Loom>();
  // Carries out pending destruction, so "second" must not be used from here on.
  World::Get().FlushDestroyed();
  Frame();
  EXPECT_EQ(Loom::instance(), first);
  EXPECT_EQ(World::Get().FindObjectOfType<Loom>(), first);
}

TEST_F(AdsTest, AdUnitTextAndEquality) {
  AdUnit reward{AdType::Reward, "x"};
  EXPECT_EQ(reward.ToString(), "AdUnit-Reward-x");
  EXPECT_EQ(reward, (AdUnit{AdType::Reward, "x"}));
  // Both the type and the id take part in the comparison, and the id is case-sensitive, as the
  // next check shows.
  EXPECT_FALSE(reward == (AdUnit{AdType::Interstitial, "x"}));
  EXPECT_FALSE(reward == (AdUnit{AdType::Reward, "X"}));
}

TEST_F(AdsTest, WithoutABridgeNothingIsShownAndInitFails) {
  auto* plugin = new FakeNativeAdPlugin();
  auto oldPlugin = NativeAdPlugin::Install(std::unique_ptr<NativeAdPlugin>(plugin));
  // Set by hand so that the CloseAD call further down has something it could wrongly hide.
  plugin->showing = true;
  // A plain try block is used because the exception's text is checked as well as its type.
  try {
    AdBridge::Init(std::vector<AdUnit>{}, false, [] {});
    ADD_FAILURE() << "no exception";
  } catch (const AdBridgeInitError& e) {
    EXPECT_STREQ(e.what(), "Init Bridge Error, you must execute InitMediationType before this method");
  }
  // The direct AdBridge::Init call throws, while ADManager::Init reports the missing bridge by
  // returning false.
  EXPECT_FALSE(ADManager::Init());
  EXPECT_EQ(plugin->inits, 1) << "native adverts start first";
  for (const AdUnit* u : {&GameAdID::Reward, &GameAdID::Interstitial, &GameAdID::Banner}) {
    EXPECT_FALSE(ADManager::IsCanShowAD(*u));
    EXPECT_FALSE(ADManager::ShowAD(*u, std::make_shared<ADNotify>()));
  }
  ADManager::CloseAD(GameAdID::Banner);
  EXPECT_TRUE(plugin->showing) << "native adverts stay";
  EXPECT_FALSE(AdBridge::IsInited());
  // The fixture puts back only the social SDK, so the previous native plugin is restored here.
  NativeAdPlugin::Install(std::move(oldPlugin));
}

TEST_F(AdsTest, RewardedShowingEndsInRewardOrSkipDecidedAtClose) {
  int rewards = 0, skips = 0, closes = 0;
  RewardADNotify n;
  n.onAdReward = [&] { ++rewards; };
  n.onAdSkip = [&] { ++skips; };
  n.onAdClose = [&] { ++closes; };
  // OnAdReward sets a flag that OnAdClose reads and clears. The first close follows a reward and
  // counts no skip; the second has no reward before it and counts one. Both closes run onAdClose.
  n.OnAdReward();
  n.OnAdClose();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(skips, 0);
  n.OnAdClose();
  EXPECT_EQ(skips, 1) << "the flag was cleared";
  EXPECT_EQ(closes, 2);
  ADNotify empty;
  empty.OnAdShow();  // unset actions do nothing
}

TEST_F(AdsTest, ManagerRouteWithABridgeLogsRewardedAnalyticsWithThePrefix) {
  auto* bridge = new RecordingBridge();
  AdBridge::InstallBridge(std::unique_ptr<IAdBridge>(bridge));
  EXPECT_TRUE(ADManager::Init());
  int changes = 0;
  ADManager::onRewardADChange.Add(Callback<>([&] { ++changes; }));
  // After Init the bridge holds a standing notification per advert type. The test calls it
  // directly, as an SDK reporting events would.
  auto& always = bridge->always[int(AdType::Reward)];
  ASSERT_NE(always, nullptr);
  always->OnAdShow();
  // The prefix is chosen when an event is reported, so the same notification logs "ad_ad_show"
  // before this line and "christmas_ad_ad_show" after it. The load event adds no name, which is
  // why four calls give three names.
  Global::christmas = true;
  always->OnAdShow();
  always->OnAdLoad();
  always->OnAdClose();  // closed without reward
  EXPECT_EQ(social->Names(), (std::vector<std::string>{"ad_ad_show", "christmas_ad_ad_show", "christmas_ad_ad_skip"}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bridge->Count(AdType::Banner, true), 1) << "the banner is closed once the SDK is ready";
  EXPECT_TRUE(ADManager::ShowAD(GameAdID::Reward));
  // The list is static and its callback refers to the local "changes", so it has to be emptied
  // before the test returns.
  ADManager::onRewardADChange.Clear();
}

TEST_F(AdsTest, UnitConfigurationFallsBackToUsAndToTheBundledText) {
  Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  AppSetting::debug = true;
  std::vector<std::string> lines;
  auto old = Debug::SetSink([&](LogLevel, const std::string& l) { lines.push_back(l); });
  // "ZZ" has no units of its own, so the "us" ones are chosen. The log line checked below shows
  // the region in lower case.
  Global::currentRegion = "ZZ";
  auto m = ADUnitIDModel::GetCurrent();
  EXPECT_EQ(m->rewardvideo, "zn-us-reward-video");
  EXPECT_EQ(ADUnitIDModel::GetCurrent(), m) << "cached";
  // Without this the cached "us" model would be returned again, whatever the region is now.
  ADUnitIDModel::ClearCurrentModel();
  Global::currentRegion = "DE";
  EXPECT_EQ(ADUnitIDModel::GetCurrent()->banner, "zn-de-banner");
  ADUnitIDModel::ClearCurrentModel();
  // The stored text holds only "us" while the region is still "DE", so this covers both reading
  // from the preferences and falling back to "us" within them.
  Prefs::SetString(ADUnitIDModel::kPrefsKey, R"({"us":{"rewardvideo":"a","interstitial":"b","banner":"c","native":"d"}})");
  auto stored = ADUnitIDModel::GetCurrent();
  EXPECT_EQ(stored->native, "d");
  // The sink writes into the local "lines", so the old one is put back before that vector goes
  // away.
  Debug::SetSink(old);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("currentRegion:from:local currentRegion:zz region:us"), std::string::npos) << lines[0];
  EXPECT_NE(lines.back().find("currentRegion:from:localNetwork"), std::string::npos);
  EXPECT_EQ(stored->ToString(), "\n rewardvideo:a\n interstitial:b\n banner:c\n native:d");
}

TEST_F(AdsTest, NativeAdValidityFollowsTheBuildAndAMissingPluginIsANoOp) {
  auto* plugin = new FakeNativeAdPlugin();
  auto oldPlugin = NativeAdPlugin::Install(std::unique_ptr<NativeAdPlugin>(plugin));
  plugin->loaded = true;
  plugin->valid = false;
  AppSetting::debug = false;
  EXPECT_FALSE(NativeAd::NativeAdsIsAdValid()) << "release builds ask for a valid advert";
  AppSetting::debug = true;
  EXPECT_TRUE(NativeAd::NativeAdsIsAdValid()) << "debug builds take a loaded one";
  NativeAd::showNativeAds();
  EXPECT_TRUE(plugin->showing);
  NativeAd::hideNativeAds();
  EXPECT_FALSE(plugin->showing);
  // Replaces the fake plugin with none, so "plugin" must not be read after this. The calls that
  // follow only have to return quietly.
  NativeAdPlugin::Install(nullptr);
  EXPECT_FALSE(NativeAd::NativeAdsIsAdValid());
  NativeAd::showNativeAds();
  NativeAdPlugin::Install(std::move(oldPlugin));
}

}  // namespace
}  // namespace zn::test
