/*
 * Runs whole startups inside the test process, stepping the world by hand at 60 frames a second,
 * and checks what the loading screen, settings, language and platform services have done by a
 * given frame. The fixture copies the resources and keeps the preferences under a temporary
 * directory, so a test can damage a configuration file without touching the source tree. Tests
 * write their files or options first, then call BuildStartScene, step frames and look at the
 * result. Much of the state involved is static, so the fixture clears it both before and after a
 * test.
 */
#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "game/app/AppSetting.h"
#include "game/app/BaseCanvas.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Launch.h"
#include "game/app/MusicManager.h"
#include "game/app/MyAppStart.h"
#include "game/app/StartScene.h"
#include "game/services/DebugCanvas.h"
#include "platform/native/DeviceInfo.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "game/framework/log/Log.h"
#include "engine/core/Log.h"
#include "platform/crash/CrashReporter.h"
#include "platform/social/SocialSdk.h"

namespace fs = std::filesystem;

// Stands in for the game screen: counts how often it is created and shown.
class ShellGameScreen : public BaseController {
  ZN_COMPONENT(ShellGameScreen, BaseController)
 public:
  bool autoShow() const override { return false; }
  // Both overrides call the base first, so the ordinary controller setup still happens and the
  // counters merely observe it.
  void Awake() override {
    BaseController::Awake();
    ++created;
  }
  void OnEnable() override {
    BaseController::OnEnable();
    ++enables;
  }
  // Static because startup creates the instance by class name and the tests hold no pointer to it.
  // The counts outlive a world reset, which is why SetUp sets them back to zero.
  static inline int created = 0;
  static inline int enables = 0;
};
ZN_REGISTER(ShellGameScreen)

namespace {

class StartSceneTest : public ::testing::Test {
 protected:
  // Files come first, then the empty world, then the roots that point at those files, and last the
  // fakes. TearDown undoes all of it, and some tests call the pair themselves to begin again in
  // mid-test.
  void SetUp() override {
    // The process id and the test name keep test processes running at the same time out of each
    // other's files; remove_all clears what an aborted run may have left under the same name.
    root = fs::temp_directory_path() /
           ("zn-start-" + std::to_string(::getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(std::string(ZN_SOURCE_DIR) + "/resources", root / "res", fs::copy_options::recursive);
    Write("res/Controller/ShellGameScreen.json",
          R"({"name":"ShellGameScreen","components":[{"type":"Canvas"},{"type":"ShellGameScreen"}],)"
          R"("children":[{"name":"Content"}]})");
    zn::World::Get().Reset();
    EventCenter::Clear();
    zn::Resources::SetRoot((root / "res").string());
    zn::Prefs::SetDataDir((root / "data").string());
    zn::Prefs::DeleteAll();
    Reset();
    ControllerManager::gameScreenClass = "ShellGameScreen";
    ShellGameScreen::created = ShellGameScreen::enables = 0;
    // Install takes ownership, so the raw pointers are borrowed for reading counters and must not
    // be used once TearDown has put the previous services back.
    social = new zn::FakeSocialSdk();
    oldSocial = zn::SocialSdk::Install(std::unique_ptr<zn::SocialSdk>(social));
    crash = new zn::FakeCrashReporter();
    oldCrash = zn::CrashReporter::Install(std::unique_ptr<zn::CrashReporter>(crash));
  }
  void TearDown() override {
    // The world is emptied while the fakes and the temporary resources are still in place, so
    // whatever components do as they go away still meets the test's services and not the restored
    // ones.
    zn::World::Get().Reset();
    EventCenter::Clear();
    Reset();
    zn::Prefs::DeleteAll();
    zn::SocialSdk::Install(std::move(oldSocial));
    zn::CrashReporter::Install(std::move(oldCrash));
    ControllerManager::gameScreenClass = "ContentController";
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    fs::remove_all(root);
  }
  // Clears the static state that a world reset does not cover. Static state is what a process
  // loses when it ends, so the restart test also calls this to play the next launch; stored
  // preferences are left alone here.
  static void Reset() {
    ConfigManager::Reset();
    Localization::Clear();
    UserModel::ResetInstance();
    Utils::Reset();
    AppSetting::ResetToDefaults();
    ResetStartup();
    Global::christmas = false;
    MyAppStart::SocialSdkInited = false;
    // The hooks may hold lambdas that capture a test's local variables, so they must not survive
    // into the next test.
    MyAppStart::logRetention = nullptr;
    MyAppStart::openDebugOverlay = nullptr;
    // MyAppStart sets both loggers' levels; later tests expect the defaults.
    Log::logLevel = Log::LogLevel::Verbose;
    zn::Debug::SetMinLevel(zn::LogLevel::Info);
  }
  // The path is relative to the test's root, missing folders are made, and an existing file is
  // replaced whole. The stream is a temporary, so the file is flushed and closed when the
  // statement ends and can be read at once.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel, std::ios::trunc) << text;
  }
  void Frame() { zn::World::Get().Step(1.f / 60, 1.0 / 60); }
  // Besides searching, each call checks the static Showing() against the scene, so a flag that is
  // left behind fails the test at the frame where it first disagrees.
  Launch* FindLaunch() {
    Launch* found = zn::World::Get().FindObjectOfType<Launch>();
    EXPECT_EQ(Launch::Showing(), found != nullptr) << "the count of shown loading screens agrees with the scene";
    return found;
  }

  fs::path root;
  zn::FakeSocialSdk* social = nullptr;
  zn::FakeCrashReporter* crash = nullptr;
  // The services that were installed before the test, held here so that TearDown can hand them
  // back.
  std::unique_ptr<zn::SocialSdk> oldSocial;
  std::unique_ptr<zn::CrashReporter> oldCrash;
};

// Pins the loading sequence to exact frames: the game screen at counted frame 30, a full bar at
// 60, music at 62, and the loading screen gone after its shrink.
TEST_F(StartSceneTest, LoadingBarTimelineGameScreenAtThirtyMusicAtTheEnd) {
  BuildStartScene({});
  ASSERT_FALSE(StartupFailed()) << StartupError();
  Launch* launch = FindLaunch();
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(Global::layerOrder, 1);

  Frame();  // first frame: Start, configuration loaded, routine waits
  ASSERT_NE(ConfigManager::Current(), nullptr);
  EXPECT_EQ(launch->_processText->text(), "0%");
  const float width = 520;

  std::vector<std::string> shown;
  int createdAt = 0, fullAt = 0;
  // Counting starts after the first frame, which does not move the bar. Zero in createdAt and
  // fullAt means not seen yet, so each keeps the earliest frame that matched.
  for (int counted = 1; counted <= 61; ++counted) {
    Frame();
    ASSERT_NE(FindLaunch(), nullptr) << "still there on counted frame " << counted;
    shown.push_back(launch->_processText->text());
    if (!createdAt && ShellGameScreen::created) createdAt = counted;
    if (!fullAt && shown.back() == "100%") fullAt = counted;
  }
  EXPECT_EQ(launch->processSizeDelta().x, width);
  // One frame of sixty is 1.67 percent, which is displayed as 2%.
  EXPECT_EQ(shown[0], "2%");
  EXPECT_EQ(fullAt, 60);
  EXPECT_EQ(createdAt, 30);
  EXPECT_EQ(ShellGameScreen::created, 1);
  EXPECT_EQ(ShellGameScreen::enables, 2) << "made inactive, then shown once";
  EXPECT_FLOAT_EQ(launch->_processRect->sizeDelta.x, width);
  EXPECT_FLOAT_EQ(launch->valueImage->fillAmount, 1);
  ASSERT_TRUE(MusicManager::Instance);
  // The bar has been full since frame 60, yet the music must still be silent after frame 61.
  EXPECT_FALSE(MusicManager::Instance->loopAudio->isPlaying());

  Frame();  // the 62nd counted frame: the bar is done
  EXPECT_TRUE(MusicManager::Instance->loopAudio->isPlaying());
  EXPECT_EQ(MusicManager::Instance->loopAudio->clip, MusicManager::Instance->musicModel->bg);
  // 0.2 s is 12 frames at 60 a second; the thirteenth is slack for rounding, and the loop stops
  // early once the screen is gone.
  for (int i = 0; i < 13 && FindLaunch(); ++i) Frame();  // 0.2 s shrink
  EXPECT_EQ(FindLaunch(), nullptr);
}

TEST_F(StartSceneTest, SocialSdkRetentionAndNoCrashReporterWithoutId) {
  int retention = 0;
  BuildStartScene({});
  Frame();
  EXPECT_EQ(social->inits, 1);
  EXPECT_EQ(crash->calls, 0) << "the crash reporter's id is empty by default";
  for (int i = 0; i < 30; ++i) Frame();
  // Observed from here on: the game screen installs the real analytics hook when it comes up.
  MyAppStart::logRetention = [&] { ++retention; };
  EXPECT_EQ(retention, 0) << "not before the SDK is ready";
  // Completion sets the ready flag and activates the SDK within this call, before another frame
  // runs. The retention event comes later, from the frames stepped below.
  social->Complete();
  EXPECT_TRUE(MyAppStart::SocialSdkInited);
  EXPECT_EQ(social->activations, 1);
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_EQ(retention, 1);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(retention, 1) << "once";

  zn::World::Get().SetPaused(true);
  zn::World::Get().SetPaused(false);  // resume activates again
  EXPECT_EQ(social->activations, 2);
  MyAppStart::logRetention = nullptr;  // it holds this test's counter
}

TEST_F(StartSceneTest, CrashReporterGetsItsIdWhenSet) {
  // Written before BuildStartScene, since the settings are read during startup. This replaces the
  // whole file, so just these two keys are set.
  Write("res/Config/AppSetting.json", R"({"debug":true,"crashReporterAppIdAndroid":"app-17"})");
  BuildStartScene({});
  Frame();
  EXPECT_EQ(crash->appId, "app-17");
  EXPECT_TRUE(crash->debug);
  EXPECT_TRUE(crash->handlerEnabled);
}

TEST_F(StartSceneTest, DebugOverlayOnlyInDebugBuilds) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // The fixture is rebuilt by hand so that each round starts without the previous round's scene
    // or settings. The test framework still supplies the first SetUp and the last TearDown, so the
    // calls stay paired.
    TearDown();
    SetUp();
    Write("res/Config/AppSetting.json", debug ? R"({"debug":true})" : R"({"debug":false})");
    BuildStartScene({});
    Frame();
    EXPECT_EQ(zn::World::Get().FindObjectOfType<DebugCanvas>(true) != nullptr, debug);
  }
}

TEST_F(StartSceneTest, GraphicsFactsComeFromTheRenderer) {
  // A software renderer draws into a memory surface, so no window or graphics card is needed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_NE(surface, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  // Emptied first so that a name left by an earlier test cannot satisfy the check, and emptied
  // again afterwards. No frame is stepped: BuildStartScene itself fills it in.
  zn::GraphicsDeviceInfo::deviceName.clear();
  StartOptions o;
  o.renderer = renderer;
  BuildStartScene(o);
  EXPECT_EQ(zn::GraphicsDeviceInfo::deviceName, "software");
  zn::GraphicsDeviceInfo::deviceName.clear();
  // The renderer draws into the surface, so it has to go first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST_F(StartSceneTest, OptionsPickLanguageModeAndLevel) {
  StartOptions o;
  o.lang = "de";
  o.christmas = true;
  o.level = 3;
  BuildStartScene(o);
  Frame();
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::de);
  EXPECT_EQ(Localization::CurrentLanguage(), "de");
  EXPECT_TRUE(Global::christmas);
  EXPECT_EQ(UserModel::Get()->levelId, 3);
}

TEST_F(StartSceneTest, BadInputStopsStartupNamingTheFile) {
  struct Case {
    const char* file;
    const char* text;  // null: remove the file
    StartOptions options;
    const char* expected;
  };
  // Each row breaks one file, or one option, and gives the start of the message expected for it.
  const Case cases[] = {
      {"res/Config/AppSetting.json", nullptr, {}, "Config/AppSetting: the settings file is missing"},
      {"res/Config/AppSetting.json", "[1,2", {}, "Config/AppSetting: not a JSON object"},
      {"res/Config/TextConfig.csv", nullptr, {}, "Config/TextConfig: the text table is missing"},
      {"res/Config/TextConfig.csv", "Key\nmain_lv,x\n", {}, "Config/TextConfig: localization language not define!"},
      {"res/Config/en/QuestionConfig.json", "{\"id\":1}", {}, "Config/en/QuestionConfig: question file is not a JSON array"},
      {"res/Config/en/QuestionConfig.json", nullptr, {}, "Config/en/QuestionConfig: the question file is missing"},
      {"res/Config/AppSetting.json", "{}", {"xx"}, "unknown language \"xx\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A fresh copy of the resources for each row; otherwise the damage of the row before would
    // still be there and could be reported first.
    TearDown();
    SetUp();
    // The language is stored before startup because two rows break the question file in the en
    // folder, so that has to be the one startup loads.
    zn::Prefs::SetInt("LanguageType", 0);
    if (c.text) Write(c.file, c.text);
    else fs::remove(root / c.file);
    BuildStartScene(c.options);
    // A fault may show up in BuildStartScene itself or in the first frames after it, so up to
    // three frames are allowed.
    for (int i = 0; i < 3 && !StartupFailed(); ++i) Frame();
    ASSERT_TRUE(StartupFailed());
    // rfind with position 0 matches at the very beginning only, so this is a prefix test and the
    // message may go on with more detail.
    EXPECT_EQ(StartupError().rfind(c.expected, 0), 0u) << StartupError();
    EXPECT_TRUE(zn::World::Get().quitRequested());
    // Forty frames go well past the thirtieth counted frame, where a good start creates the game
    // screen.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(ShellGameScreen::created, 0) << "nothing goes on after a failed start";
  }
}

TEST_F(StartSceneTest, ProgressSurvivesARestartAndDamagedTextIsKeptAside) {
  BuildStartScene({});
  Frame();
  UserModel::SaveLevel(7);
  UserModel::Get()->keyCount = 4;
  UserModel::Save(UserModel::Get());
  zn::World::Get().Quit();  // the application quits: the store is written
  // Quit has to come before this: it writes the store, while the resets below drop the copies in
  // memory.
  zn::World::Get().Reset();
  Reset();
  // Pointing the store at another folder and back makes it let go of its values in memory, so the
  // checks below depend on what reached the disk.
  zn::Prefs::SetDataDir((root / "elsewhere").string());
  zn::Prefs::SetDataDir((root / "data").string());  // read back from disk
  EXPECT_EQ(UserModel::Get()->levelId, 7);
  EXPECT_EQ(UserModel::Get()->keyCount, 4);

  // The text breaks off after a key, though levelId 12 is still legible in it. The model must come
  // back with level 0, so nothing is salvaged from a damaged record, and the raw text is kept
  // under DAMAGED_KEY.
  const std::string damaged = R"({"levelId":12,"keyCount":)";
  zn::Prefs::SetString(UserModel::KEY, damaged);
  UserModel::ResetInstance();
  UserModel* m = UserModel::Get();
  EXPECT_EQ(m->levelId, 0);
  EXPECT_TRUE(m->bgSound && m->sound && m->vibration);
  EXPECT_EQ(zn::Prefs::GetString(UserModel::DAMAGED_KEY), damaged);
}

TEST_F(StartSceneTest, LanguageSwitchReachesScreens) {
  BuildStartScene({});
  // The first frame plus 31 counted ones, one more than the game screen needs to exist.
  for (int i = 0; i < 32; ++i) Frame();
  ASSERT_EQ(ShellGameScreen::created, 1);
  int before = int(EventCenter::ListenerCount(UtilsEventType::LanguageSwitch));
  EXPECT_GE(before, 1);
  ConfigManager::SetLanguage(LanguageType::ja);
  EXPECT_EQ(Localization::CurrentLanguage(), "ja");
  EXPECT_EQ(ConfigManager::Current()->languageType, LanguageType::ja);
}

TEST_F(StartSceneTest, SplashPicture) {
  BuildStartScene({});
  // The first frame plus 24 counted ones: the bar is partly filled and the game screen, due at 30,
  // is not there yet.
  for (int i = 0; i < 25; ++i) Frame();
  // This path lies beside the test's root and not inside it, so TearDown does not delete the
  // picture.
  fs::path out = fs::temp_directory_path() / (std::to_string(::getpid()) + "-zn-launch-splash.png");
  ASSERT_TRUE(zn::RenderToPNG(out.string(), 375, 667));
  EXPECT_GT(fs::file_size(out), 1000u);
}

}  // namespace
