/*
 * Drives the settings menu and its language screen inside a scene built by ControllerManager,
 * pressing buttons found by path and stepping the world between presses. Results are read from the
 * button pictures, the events sent, the progress record and the preference store. The world, the
 * preferences, the installed vibrator and the address opener are process-wide, so the fixture sets
 * them up before the scene and puts them back or clears them afterwards. Restart rebuilds the
 * scene and the record but leaves the preferences alone, which is how the tests see what was
 * really stored.
 */
#include <set>
#include <unistd.h>

#include "game/play/MenuController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/EngineSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/app/AppSetting.h"
#include "game/app/ControllerManager.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/app/Utils.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"
#include "platform/vibration/Vibrator.h"

#include "tests/game/GameData.h"

namespace {

class MenuControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zn::World::Get().Reset();
    // The process id in the directory name keeps test processes running side by side out of each
    // other's preferences.
    zn::Prefs::SetDataDir((std::filesystem::temp_directory_path() / ("zn-menu-test-" + std::to_string(::getpid()))).string());
    zn::Prefs::DeleteAll();
    test_game_data::Load();
    // Ownership passes to Install on the next line; this raw pointer stays only to read the pulse
    // count, and is not to be used once TearDown has put the previous vibrator back.
    vibrator = new zn::FakeVibrator;
    previous = zn::Vibrator::Install(std::unique_ptr<zn::Vibrator>(vibrator));
    MenuController::openUrl = [this](const std::string& u) { opened.push_back(u); };
    Restart();
  }
  void TearDown() override {
    test_game_data::Forget();
    // The callback captures the fixture, so it must not outlive it.
    MenuController::openUrl = nullptr;
    zn::Vibrator::Install(std::move(previous));
    zn::Prefs::DeleteAll();
  }
  // A new run: scene and progress record read again from the preference store.
  void Restart() {
    // The reset takes the old scene with it, so manager and menu are fetched anew below and
    // pointers taken before a restart must not be used after it. The preferences stay untouched.
    zn::World::Get().Reset();
    UserModel::ResetInstance();
    manager = zn::GameObject::Create("ControllerManager")->AddComponent<ControllerManager>();
    menu = manager->GetController<MenuController>();
    ASSERT_NE(menu, nullptr);
    menu->gameObject()->SetActive(true);
    // Thirty frames at 1/60 s give the menu half a second before the first press.
    Frames(30);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) zn::World::Get().Step(1.f / 60, 1.f / 60);
  }
  void Tap(const char* path) {
    zn::GameObject* g = menu->gameObject()->Find(path);
    // A fatal assertion leaves only this helper: the test is marked failed but carries on after
    // the Tap.
    ASSERT_NE(g, nullptr) << path;
    g->GetComponent<zn::Button>()->Press();
  }
  // Sprites lie in pairs, on at the even index and off right after it, so sound effects are 2 when
  // on and 3 when off.
  bool Shows(const zn::Ref<zn::Image>& image, size_t sprite) { return image->sprite == menu->settingSprite[sprite]; }

  ControllerManager* manager = nullptr;
  MenuController* menu = nullptr;
  zn::FakeVibrator* vibrator = nullptr;
  std::unique_ptr<zn::Vibrator> previous;
  std::vector<std::string> opened;
};

TEST_F(MenuControllerTest, EverySwitchShowsOffAsACrossedOutPicture) {
  // Fatal, because the loop below indexes up to 5.
  ASSERT_EQ(menu->settingSprite.size(), 6u);
  // Pairs (on, off) for music, sound effects and vibration: off is struck through, at a glance.
  const std::set<std::string> struck = {"emoji:🔇", "emoji:🔕", "emoji:📴"};
  // A set drops duplicates, so two switches sharing an off picture would leave fewer than three
  // entries.
  std::set<std::string> offs;
  for (size_t i = 0; i < 6; i += 2) {
    const std::string& on = menu->settingSprite[i]->id();
    const std::string& off = menu->settingSprite[i + 1]->id();
    EXPECT_FALSE(struck.count(on)) << on;
    EXPECT_TRUE(struck.count(off)) << "switch " << i / 2 << " shows off as " << off;
    offs.insert(off);
  }
  EXPECT_EQ(offs.size(), 3u) << "each switch has its own off picture";
}

TEST_F(MenuControllerTest, SwitchesTakeEffectAreStoredAndSurviveARestart) {
  ASSERT_EQ(menu->settingSprite.size(), 6u);
  EXPECT_TRUE(Shows(menu->_bgSoundImage, 0));
  EXPECT_TRUE(Shows(menu->_soundImage, 2));
  EXPECT_TRUE(Shows(menu->_vibrationImage, 4));
  std::vector<bool> music;
  EventCenter::AddListener(UtilsEventType::BgSoundSwitch, zn::Callback<bool>([&](bool on) { music.push_back(on); }));

  Tap("Content/Music");
  Tap("Content/Sound");
  Tap("Content/Vibration");
  // One entry, false: the music switch announces its new state once, and the other two switches do
  // not send this event.
  EXPECT_EQ(music, std::vector<bool>{false});
  EXPECT_TRUE(Shows(menu->_bgSoundImage, 1));
  EXPECT_TRUE(Shows(menu->_soundImage, 3));
  EXPECT_TRUE(Shows(menu->_vibrationImage, 5));
  EXPECT_EQ(vibrator->pulses, 0) << "switching vibration off does not vibrate";

  Restart();
  // Read after the restart, since the record was reset and these values must have come from the
  // store.
  const UserModel* u = UserModel::Get();
  EXPECT_FALSE(u->bgSound);
  EXPECT_FALSE(u->sound);
  EXPECT_FALSE(u->vibration);
  EXPECT_TRUE(Shows(menu->_bgSoundImage, 1));
  EXPECT_TRUE(Shows(menu->_soundImage, 3));
  EXPECT_TRUE(Shows(menu->_vibrationImage, 5));

  Tap("Content/Vibration");
  EXPECT_TRUE(UserModel::Get()->vibration);
  EXPECT_TRUE(Shows(menu->_vibrationImage, 4));
  // The fake vibrator outlives the restart, so this count covers both vibration presses: none from
  // switching off, one from switching on.
  EXPECT_EQ(vibrator->pulses, 1) << "switching it on gives a sample pulse";
}

TEST_F(MenuControllerTest, LanguageScreenSwitchesOnlyWhenTheLanguageChanges) {
  int switches = 0;
  EventCenter::AddListener(UtilsEventType::LanguageSwitch, zn::Callback<>([&] { ++switches; }));
  Tap("Content/Language");
  auto* language = manager->GetController<LanguageController>();
  ASSERT_TRUE(language->gameObject()->activeSelf());
  Frames(30);
  language->gameObject()->Find("Content/en")->GetComponent<zn::Button>()->Press();
  Frames(30);
  EXPECT_EQ(switches, 0) << "English is already in force";
  EXPECT_FALSE(language->gameObject()->activeSelf());

  // Choosing a language closed the screen, even without a change, so it has to be opened again for
  // the second choice.
  language->gameObject()->SetActive(true);
  Frames(30);
  language->gameObject()->Find("Content/cn")->GetComponent<zn::Button>()->Press();
  Frames(30);
  EXPECT_EQ(switches, 1);
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::cn);
  EXPECT_FALSE(language->gameObject()->activeSelf());
}

// Every shipped language is on offer in its own name, so a player who picked the wrong one can
// always come back; the choice is kept as the LanguageType number that start-up reads.
TEST_F(MenuControllerTest, LanguageScreenListsAllSixInTheirOwnNamesAndKeepsTheChoice) {
  const std::pair<LanguageType, const char*> languages[] = {
      {LanguageType::en, "English"}, {LanguageType::cn, "中文"},    {LanguageType::pt, "Português"},
      {LanguageType::es, "Español"}, {LanguageType::de, "Deutsch"}, {LanguageType::ja, "日本語"}};
  Tap("Content/Language");
  auto* screen = manager->GetController<LanguageController>();
  for (auto [language, name] : languages) {
    SCOPED_TRACE(name);
    // Buttons are named by language code, while the label must carry the language's own name
    // whatever language is in force.
    zn::GameObject* button = screen->gameObject()->Find("Content/" + LanguageName(language));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Find("Label")->GetComponent<zn::Text>()->text(), name);
  }
  // German, then back to Japanese and to English: each one reachable from any other.
  for (LanguageType language : {LanguageType::de, LanguageType::ja, LanguageType::en}) {
    // Each choice closes the screen, so every round opens it again; in the first round it is
    // already open from the menu.
    screen->gameObject()->SetActive(true);
    Frames(30);
    screen->gameObject()->Find("Content/" + LanguageName(language))->GetComponent<zn::Button>()->Press();
    Frames(30);
    EXPECT_EQ(ConfigManager::GetLanguage(), language);
    // The -1 default makes a key that was never written show up as -1.
    EXPECT_EQ(zn::Prefs::GetInt(ConfigManager::LanguageKey, -1), int(language));
    EXPECT_FALSE(screen->gameObject()->activeSelf());
  }
  // The language in force is the one that stands out.
  screen->gameObject()->SetActive(true);
  Frames(30);
  screen->gameObject()->Find("Content/pt")->GetComponent<zn::Button>()->Press();
  Frames(30);
  screen->gameObject()->SetActive(true);
  auto shade = [&](const char* n) { return screen->gameObject()->Find(std::string("Content/") + n)->GetComponent<zn::Image>()->color(); };
  // Comparing one colour channel is enough. English was in force until Portuguese was chosen, so
  // its matching Japanese also shows that the highlight moved and did not just spread.
  EXPECT_NE(shade("pt").b, shade("en").b);
  EXPECT_EQ(shade("en").b, shade("ja").b);
  // At the next start the stored choice decides.
  ConfigManager::Reset();
  ConfigManager::Init();
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::pt);
}

TEST_F(MenuControllerTest, TermsAndPrivacyOpenOnlyWebAddressesFromSettings) {
  AppSetting::UrlTerms = "https://zephyrnook.example/terms.html";
  AppSetting::UrlPrivacy = "file:///etc/passwd";
  Tap("Content/Terms");
  Tap("Content/Privacy");
  // Both buttons were pressed, yet only the https address arrives; the file address never reaches
  // the opener.
  EXPECT_EQ(opened, std::vector<std::string>{"https://zephyrnook.example/terms.html"});
  // The addresses are static and would otherwise carry over into later tests.
  AppSetting::ResetToDefaults();
}

}  // namespace
