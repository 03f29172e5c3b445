// The real game, headless: the start scene (loading screen, screen registry, popup manager, music),
// the game screen from its template, the game's resources, stand-in SDKs chosen per test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/EngineSetup.h"
#include "game/framework/log/Log.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "game/ads/ADManager.h"
#include "game/app/AppSetting.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/MyAppStart.h"
#include "game/app/StartScene.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/play/ContentController.h"
#include "game/play/GameAutomationHost.h"
#include "game/play/ChristmasInvitation.h"
#include "game/play/LevelBasePage.h"
#include "game/play/LevelServices.h"
#include "game/ui/PopUpManager.h"
#include "engine/ui/Button.h"
#include "platform/PlatformFiles.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/NativeAdPlugin.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/social/SocialSdk.h"

namespace zn::test {

// A mediation bridge that has every unit ready and records what it was asked.
class RecordingBridge : public IAdBridge {
 public:
  bool IsInited() const override { return true; }
  // Both Init overloads call back before they return, so code that waits for initialization
  // carries on within the same call.
  void Init(const std::vector<AdUnit>&, bool, std::function<void()> onInit) override { if (onInit) onInit(); }
  void Init(const std::string&, bool, std::function<void()> onInit) override { if (onInit) onInit(); }
  void Request(const std::vector<AdUnit>&) override {}
  void Request(const AdUnit&) override {}
  void ShowAd(const AdUnit& u) override { shown.push_back(u.adType); }
  // Keeps the notify next to the record, so a test can play the ad's later events itself through
  // last. The overload above takes no notify and leaves last as it was.
  void ShowAd(const AdUnit& u, std::shared_ptr<IAdNotify> n) override {
    shown.push_back(u.adType);
    last = std::move(n);
  }
  void CloseAd(const AdUnit& u) override { closed.push_back(u.adType); }
  void SetNotify(AdType, std::shared_ptr<IAdNotify>) override {}
  // The numeric value of the ad type is the index into always, so it has to stay below 3. A second
  // call for the same type replaces the first.
  void SetAlwayNotify(AdType t, std::shared_ptr<IAdNotify> n) override { always[int(t)] = std::move(n); }
  // One flag answers for all units; a test clears ready to act out a bridge without fill.
  bool IsAdReady(const AdUnit&) override { return ready; }
  void Log(const std::string&) override {}
  // Tallies one ad type over shown, or over closed when closes is true. If shown holds a type
  // twice and another type once, the first gives 2 and the second 1.
  int Count(AdType t, bool closes = false) const {
    int c = 0;
    for (AdType x : closes ? closed : shown) c += x == t;
    return c;
  }
  bool ready = true;
  std::vector<AdType> shown, closed;
  std::shared_ptr<IAdNotify> last;
  std::shared_ptr<IAdNotify> always[3];
};

// Fixture that gives each test its own data folder, freshly reset game statics and fakes in place
// of the SDKs. SetUp builds no scene: a test first picks its ad route with UseAds, UseFakeAds or
// UseBridge if the default does not suit, then calls Start, and after that drives the game through
// the frame and press helpers.
class PlayScene : public ::testing::Test {
 public:
  void SetUp() override {
    // Test name and process id together keep tests that run at the same time in separate processes
    // out of each other's folder.
    dir = std::filesystem::temp_directory_path() /
          ("zn-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    World::Get().Reset();
    // The data folder has to be set before DeleteAll, or the deletion would hit the preferences of
    // whatever folder was set before.
    Prefs::SetDataDir((dir / "data").string());
    Prefs::DeleteAll();
    // The daily board would open over the game screen on a fresh start; these tests play levels.
    savedCheckIn = ControllerManager::todayQiaoDao;
    // The hook is static and outlives the test, so TearDown puts the saved one back.
    ControllerManager::todayQiaoDao = [] { return false; };
    ResetGame();
    InstallEngine();
    Camera::main()->SetScreen(750, 1334);
    // A fixed seed makes random choices repeat from run to run.
    Random::Seed(7);
    social = new FakeSocialSdk();
    social->initialized = true;
    // Install takes ownership and hands back the previous SDK, which is kept for TearDown. The raw
    // pointer stays usable for the test only while the fake is owned; the next two fakes follow
    // the same pattern.
    oldSocial = SocialSdk::Install(std::unique_ptr<SocialSdk>(social));
    notifications = new FakeLocalNotifications();
    oldNotifications = LocalNotifications::Install(std::unique_ptr<LocalNotifications>(notifications));
    native = new FakeNativeAdPlugin();
    // Tests begin without a native ad; one that wants it sets these flags or installs another
    // plug-in.
    native->valid = native->loaded = false;
    oldNative = NativeAdPlugin::Install(std::unique_ptr<NativeAdPlugin>(native));
    UseAds(AdFill::Instant);
  }
  void TearDown() override {
    // The scene goes first, while the fakes and the data folder that its objects may still use are
    // in place.
    World::Get().Reset();
    ControllerManager::todayQiaoDao = savedCheckIn;
    ResetGame();
    Prefs::DeleteAll();
    // No earlier mediation or bridge was kept in SetUp, so null is installed here, unlike the
    // three SDKs below, which get their predecessors back.
    AdMediation::Install(nullptr);
    AdBridge::InstallBridge(nullptr);
    SocialSdk::Install(std::move(oldSocial));
    LocalNotifications::Install(std::move(oldNotifications));
    NativeAdPlugin::Install(std::move(oldNative));
    Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    std::filesystem::remove_all(dir);
  }
  // Puts the game's static state back to its starting values, because it would otherwise carry
  // over to the next test in the same process. It leaves the installed SDKs and the world alone,
  // so it can also be called in the middle of a test for a fresh start, after the world has been
  // reset.
  static void ResetGame() {
    EventCenter::Clear();
    ConfigManager::Reset();
    Localization::Clear();
    UserModel::ResetInstance();
    Utils::Reset();
    AppSetting::ResetToDefaults();
    ResetStartup();
    LevelServices::Install(nullptr);
    // A fixed day in place of the real one keeps results the same whenever the tests run.
    ChristmasInvitationRule::today = [] { return std::array<int, 3>{2026, 6, 1}; };  // outside the Christmas season
    ADUnitIDModel::ClearCurrentModel();
    Global::christmas = false;
    Global::playCount = 0;
    Global::tipSprite = nullptr;
    MyAppStart::SocialSdkInited = false;
    MyAppStart::logRetention = nullptr;
    MyAppStart::initAdManager = nullptr;
    ::Log::logLevel = ::Log::LogLevel::Verbose;
    Debug::SetMinLevel(LogLevel::Info);
    // An absolute root makes the tests independent of the working directory.
    Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  }

  // Mediation fill of the direct route; the fake records and waits for CompleteReward.
  void UseAds(AdFill fill) { ads = static_cast<DesktopAdMediation*>(Install(std::make_unique<DesktopAdMediation>(fill))); }
  // From here on a test works with fake; ads still refers to the mediation that this one replaces.
  FakeAdMediation* UseFakeAds() { return fake = static_cast<FakeAdMediation*>(Install(std::make_unique<FakeAdMediation>())); }
  // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
  RecordingBridge* UseBridge() {
    auto b = std::make_unique<RecordingBridge>();
    bridge = b.get();
    AdBridge::InstallBridge(std::move(b));
    return bridge;
  }

  // Starts the game (tips as given) and waits for the game screen's first level.
  void Start(int tips = 0, int level = 0, const std::string& lang = "en") {
    // The tip count is set before the scene is built, so the game screen already opens with it.
    UserModel::Get()->keyCount = tips;
    StartOptions o;
    o.lang = lang;
    o.level = level;
    o.loadingFrames = 4;
    BuildStartScene(o);
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // its next statement.
    ASSERT_FALSE(StartupFailed()) << StartupError();
    std::string err;
    ASSERT_TRUE(host.WaitForGameScreen(err)) << err;
    Frame();
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) host.StepFrame();
  }
  // Converts at 60 frames a second, rounded to the nearest frame: 0.6 s gives 36 frames and 1.4 s
  // gives 84.
  void Seconds(float s) { Frame(int(s * 60 + 0.5f)); }
  // The current Global::christmas is passed along, so a test sets that flag before the call.
  void Show(int n) {
    std::string err;
    ASSERT_TRUE(host.ShowLevel(n, Global::christmas, err)) << err;
    Frame(2);
  }
  // Asks the host anew each time, so fetch it again after a level change instead of keeping the
  // pointer. The cast is unchecked and relies on the component being a LevelBasePage.
  LevelBasePage* Level() { return static_cast<LevelBasePage*>(host.LevelComponent()); }
  ContentController* Screen() { return ContentController::Instance.get(); }
  PopUpManager* Popups() { return PopUpManager::Instance.get(); }
  bool Open(const std::string& name) { return host.PopupOpen(name); }
  // Invokes the click handler directly, without a touch or a hit test, so it also works on a
  // button that something else covers. The path starts at the game screen's object, and the object
  // found must carry a Button.
  void Press(const std::string& menuPath) {
    GameObject* g = Screen()->gameObject()->Find(menuPath);
    ASSERT_NE(g, nullptr) << menuPath;
    g->GetComponent<Button>()->onClick.Invoke();
  }
  // Same as Press, but the path starts at the named screen or popup, which the host must be able
  // to find.
  void PressIn(const std::string& popup, const std::string& path) {
    Component* p = host.FindScreenOrPopup(popup);
    ASSERT_NE(p, nullptr) << popup;
    GameObject* g = p->gameObject()->Find(path);
    ASSERT_NE(g, nullptr) << popup << "/" << path;
    g->GetComponent<Button>()->onClick.Invoke();
  }

  std::filesystem::path dir;

  std::function<bool()> savedCheckIn;
  GameAutomationHost host;
  FakeSocialSdk* social = nullptr;
  FakeLocalNotifications* notifications = nullptr;
  FakeNativeAdPlugin* native = nullptr;
  DesktopAdMediation* ads = nullptr;
  FakeAdMediation* fake = nullptr;
  RecordingBridge* bridge = nullptr;

 private:
  // Remembers the pointer before ownership moves. The callers cast it back to the very type they
  // have just created, which is why their static_cast is valid.
  AdMediation* Install(std::unique_ptr<AdMediation> m) {
    AdMediation* raw = m.get();
    AdMediation::Install(std::move(m));
    return raw;
  }
  // The SDKs that were installed before the test, held here so that they stay alive until TearDown
  // moves them back.
  std::unique_ptr<SocialSdk> oldSocial;
  std::unique_ptr<LocalNotifications> oldNotifications;
  std::unique_ptr<NativeAdPlugin> oldNative;
};

}  // namespace zn::test
