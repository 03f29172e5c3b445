/*
 * Checks the Utils helpers and GlobaManager against a resource folder with a single prefab,
 * Main/Thing, and an emptied preference store. Utils and UserModel hold static state, so the
 * fixture resets both around each test. Stored preferences outlast Utils::Reset, so calling it
 * inside a test acts as the start of another run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/app/GlobaManager.h"
#include "game/app/Utils.h"
#include "game/data/UserModel.h"
#include "platform/vibration/Vibrator.h"

namespace fs = std::filesystem;

namespace {

class UtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("zn-utils-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "res/Main");
    std::ofstream(root / "res/Main/Thing.json") << R"({"name":"Thing"})";
    zn::World::Get().Reset();
    zn::Resources::SetRoot((root / "res").string());
    zn::Prefs::SetDataDir((root / "data").string());
    zn::Prefs::DeleteAll();
    Utils::Reset();
    UserModel::ResetInstance();
  }
  void TearDown() override {
    zn::World::Get().Reset();
    Utils::Reset();
    UserModel::ResetInstance();
    zn::Prefs::DeleteAll();
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    fs::remove_all(root);
  }
  fs::path root;
};

TEST_F(UtilsTest, FirstOpenAppHoldsForTheWholeFirstRunOnly) {
  EXPECT_TRUE(Utils::FirstOpenApp());
  EXPECT_TRUE(Utils::FirstOpenApp()) << "still the first run";
  // The stored value has already changed here, so the second true above comes from an answer
  // remembered in memory. Utils::Reset drops that memory, and the stored 2 then makes the answer
  // false.
  EXPECT_EQ(zn::Prefs::GetInt("FirstOpenApp"), 2);
  EXPECT_FALSE(zn::Prefs::dirty()) << "saved at once";
  Utils::Reset();  // the next run
  EXPECT_FALSE(Utils::FirstOpenApp());
  EXPECT_FALSE(Utils::FirstOpenApp());
}

TEST_F(UtilsTest, ObjectCacheMakesOneInstanceAndRemakesADestroyedOne) {
  zn::GameObject* a = Utils::GetObjectSingle("Main/Thing");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Utils::GetObjectSingle("Main/Thing"), a);
  zn::GameObject::Destroy(a);
  // The frame lets the destruction take effect, after which the cache has to notice that its
  // object is dead. The new pointer is not compared with the old one, because a new object may be
  // given the same address.
  zn::World::Get().Step(1.f / 60, 1.0 / 60);
  zn::GameObject* b = Utils::GetObjectSingle("Main/Thing");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name(), "Thing(Clone)");
  EXPECT_EQ(Utils::GetObjectSingle("Main/Missing"), nullptr);
}

TEST_F(UtilsTest, VibrateObeysTheSwitchAndTimeStampIsUtcSeconds) {
  auto* fake = new zn::FakeVibrator();
  auto old = zn::Vibrator::Install(std::unique_ptr<zn::Vibrator>(fake));
  Utils::Vibrate();
  UserModel::Get()->vibration = false;
  Utils::Vibrate();
  // One pulse for two calls: the switch is on in a fresh model and off for the second call. This
  // is read before the old vibrator goes back, since the fake does not belong to the test.
  EXPECT_EQ(fake->pulses, 1);
  zn::Vibrator::Install(std::move(old));

  long long now = std::chrono::duration_cast<std::chrono::seconds>(
                      std::chrono::system_clock::now().time_since_epoch()).count();
  // The two clock readings may fall on either side of a second's boundary, hence the tolerance of
  // one.
  EXPECT_LE(std::llabs(Utils::currentTimeStamp() - now), 1);
}

TEST_F(UtilsTest, AdvertReadinessEvents) {
  std::vector<std::string> events;
  Utils::logAnalyticsEvent = [&](const std::string& e) { events.push_back(e); };
  Utils::isRewardReady = [] { return true; };
  Utils::ADRewardSuceessRate();
  Utils::ADInterstitialSuceessRate();  // no readiness check installed: not ready
  // The hook refers to the local events vector, so it is removed before that goes out of scope.
  Utils::logAnalyticsEvent = nullptr;
  Utils::isRewardReady = nullptr;
  EXPECT_EQ(events, (std::vector<std::string>{"ad_reward_loaded_success", "ad_interstitial_loaded_fail"}));
}

TEST_F(UtilsTest, NetworkManagerIsMadeOnceNamedAndActive) {
  std::vector<zn::ResourceError> errors;
  auto* g = zn::GameObject::Create("GlobaManager")->AddComponent<GlobaManager>();
  EXPECT_EQ(GlobaManager::Instance, g);
  EXPECT_EQ(g->InitNetworkManager(), nullptr) << "no template set";
  g->networkManagerPrefab = zn::Resources::LoadTemplate("Main/Thing");
  zn::GameObject* m = g->InitNetworkManager();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->name(), GlobaManager::kNetworkManagerName);
  // Switched off to show that a later call returns the same object and turns it back on, without
  // making another.
  m->SetActive(false);
  EXPECT_EQ(g->InitNetworkManager(), m);
  EXPECT_TRUE(m->activeSelf());
}

}  // namespace
