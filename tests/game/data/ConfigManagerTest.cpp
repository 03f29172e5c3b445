/*
 * Tests how the configured language, the question lists and the player's record are loaded,
 * switched and stored. The language tests write a small resource tree to a temporary folder, point
 * the resource and preference roots at it and count the switch events; one test loads the real
 * resources instead. The record tests use a preference folder of their own. ConfigManager,
 * Localization, UserModel, Prefs and Global::christmas are shared by the whole process, so the
 * fixtures reset them before and after each test.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/Text.h"

#include <filesystem>
#include <fstream>

#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/app/EventCenter.h"
#include "game/app/Global.h"
#include "game/data/ConfigManager.h"
#include "game/data/Localization.h"
#include "game/data/UserModel.h"

namespace fs = std::filesystem;

namespace {

// Raised by the LanguageSwitch listener, so a test can tell a real switch from a call that changed
// nothing.
int gSwitches = 0;
void CountSwitch() { ++gSwitches; }

// Gives each test a resource tree with question files for en, de and ja but text columns for en
// and de only. That leaves ja as a language with questions and no texts, and pt as one without
// question files.
class ConfigManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs and neighbouring tests out of each
    // other's folder.
    root = fs::temp_directory_path() / ("zn-config-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    Write("Config/TextConfig.csv", "Key,en,de\nmain_lv,Lv.,Lv.\nhello,Hello,Hallo\n");
    for (const char* lang : {"en", "de", "ja"}) {
      std::string l = lang;
      // The records are written with id 2 first, so a test can see the sorting, and each question
      // carries its language and id, such as "de1", so a test can see which file it came from.
      Write("Config/" + l + "/QuestionConfig.json",
            R"([{"id":2,"name":"002","question":")" + l + R"(2"},{"id":1,"name":"001","question":")" + l + R"(1"}])");
      Write("Config/" + l + "/Activity/ActivityQuestionConfig.json",
            R"({"type":"ActivityQuestionConfig","christ":"Config/)" + l + R"(/Activity/Christ"})");
      Write("Config/" + l + "/Activity/Christ.json", R"([{"id":1,"name":"Christ001","question":"x"}])");
    }
    zn::Resources::SetRoot(root.string());
    zn::Prefs::SetDataDir((root / "data").string());
    // Comes after SetDataDir, so that it empties the store in the test's folder.
    zn::Prefs::DeleteAll();
    ConfigManager::Reset();
    EventCenter::Clear();
    // Has to follow Clear, which would drop the listener again.
    EventCenter::AddListener(UtilsEventType::LanguageSwitch, &CountSwitch);
    gSwitches = 0;
    Global::christmas = false;
  }
  void TearDown() override {
    EventCenter::Clear();
    ConfigManager::Reset();
    Localization::Clear();
    zn::Prefs::DeleteAll();
    // Later tests in this process expect the real resources, and the temporary tree is about to be
    // deleted.
    zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    fs::remove_all(root);
    Global::christmas = false;
  }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  }
  fs::path root;
};

TEST_F(ConfigManagerTest, StoredLanguageWinsAndReloadsOnlyOnChange) {
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::en) << "en before any language is set";
  zn::Prefs::SetInt(ConfigManager::LanguageKey, int(LanguageType::de));
  ConfigManager::Init();
  // The second call finds the language already loaded: the event count below must still be 1.
  ConfigManager::Init();
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::de);
  EXPECT_EQ(zn::Text::language(), "de") << "labels lay out in the game's language";
  EXPECT_EQ(gSwitches, 1);
  EXPECT_EQ(Localization::GetText("hello"), "Hallo");
  // The address serves as a mark: setting the same language again has to leave this very model in
  // place, while a reload would raise the event count.
  const ConfigModel* first = ConfigManager::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetQuestionModel(0).question, "de1") << "records come back in id order";

  ConfigManager::SetLanguage(LanguageType::de);
  EXPECT_EQ(ConfigManager::Current(), first);
  EXPECT_EQ(gSwitches, 1);

  ConfigManager::SetLanguage(LanguageType::ja);
  EXPECT_EQ(gSwitches, 2);
  EXPECT_EQ(zn::Text::language(), "ja");
  EXPECT_EQ(Localization::CurrentLanguage(), "en") << "the table has no ja column";
  EXPECT_EQ(first->GetQuestionModel(0).question, "ja1") << "lookups use the current model";
  // Passes if the key is absent or still holds de, so switching to ja must not have written ja
  // under this name.
  EXPECT_FALSE(zn::Prefs::HasKey("LanguageType") && zn::Prefs::GetInt("LanguageType") != int(LanguageType::de));
}

TEST_F(ConfigManagerTest, CountsAndWrapInBothModes) {
  ConfigManager::SetLanguage(LanguageType::en);
  const ConfigModel* m = ConfigManager::Current();
  // Two records give a count of 3, because the normal mode counts one place beyond the last level.
  // Place 2 then wraps to place 0, which is id 1. The Christmas list has no such extra place: one
  // record, count 1.
  EXPECT_EQ(m->GetQuestionCount(), 3);
  EXPECT_EQ(m->GetQuestionModel(2).id, 1) << "the place after the last level wraps to the first";
  // The same model answers for both modes, since the flag is looked at on each call and not when
  // the model is loaded.
  Global::christmas = true;
  EXPECT_EQ(m->GetQuestionCount(), 1);
  EXPECT_EQ(m->GetQuestionModel(0).name, "Christ001");
}

TEST_F(ConfigManagerTest, MissingFilesRaiseAndKeepTheOldModel) {
  ConfigManager::SetLanguage(LanguageType::en);
  const ConfigModel* m = ConfigManager::Current();
  // The tree has no pt files, so loading fails. Model and language must both stay as they were, or
  // the game would be left between two languages.
  EXPECT_THROW(ConfigManager::SetLanguage(LanguageType::pt), QuestionConfigError);
  EXPECT_EQ(ConfigManager::Current(), m);
  EXPECT_EQ(ConfigManager::GetLanguage(), LanguageType::en);
}

TEST(GameDataFilesTest, ShippedConfigurationLoadsInEveryLanguage) {
  zn::Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
  auto table = zn::Resources::LoadText("Config/TextConfig");
  ASSERT_TRUE(table);
  Localization::Init(table->text(), "en");
  // The bound is the highest language value checked. A language added with a higher value is
  // covered only once the bound is raised.
  for (int i = 0; i <= 5; ++i) {
    auto lang = LanguageType(i);
    SCOPED_TRACE(LanguageName(lang));
    // Empty cells are dropped when a row is split, which moves later texts one column left. A gap
    // therefore shows up as an empty text in a later column, not always in the language that lacks
    // it.
    EXPECT_FALSE(Localization::GetText("main_lv", LanguageName(lang)).empty());
    EXPECT_FALSE(Localization::GetText("dlg_all_finished", LanguageName(lang)).empty());
    ConfigModel model(lang);
    EXPECT_GT(model.Questions().Count(), 0);
  }
  EXPECT_EQ(Localization::GetText("dlg_all_finished", "en"), "You have finished every level! New levels are on the way.");
  Localization::Clear();
}

class UserModelStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("zn-usermodel-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    zn::Prefs::SetDataDir(dir.string());
    zn::Prefs::DeleteAll();
    // The record is cached after the first Get, so the cache is dropped once the store is empty
    // and the next Get starts from nothing.
    UserModel::ResetInstance();
    Global::christmas = false;
  }
  void TearDown() override {
    UserModel::ResetInstance();
    zn::Prefs::DeleteAll();
    fs::remove_all(dir);
    Global::christmas = false;
  }
  fs::path dir;
};

TEST_F(UserModelStoreTest, FreshInstallSavesOnlyOnFirstSave) {
  UserModel* m = UserModel::Get();
  EXPECT_EQ(m->levelId, 0);
  EXPECT_EQ(m->keyCount, 0);
  EXPECT_TRUE(m->bgSound && m->sound && m->vibration);
  // Reading the record must not write it; the key appears with the first save.
  EXPECT_FALSE(zn::Prefs::HasKey(UserModel::KEY));
  UserModel::SaveLevel(7);
  UserModel::SaveLevel(8);
  EXPECT_EQ(zn::Prefs::GetString(UserModel::KEY),
            R"({"levelId":8,"keyCount":0,"levelMaxId":8,"christmasMaxId":0,"bgSound":true,"sound":true,"vibration":true})");
  UserModel::SaveLevel(3);
  EXPECT_EQ(m->levelMaxId, 8) << "the highest level only rises";
  // From here a save raises christmasMaxId in place of levelMaxId: 0 becomes 2 while the other
  // stays at 8.
  Global::christmas = true;
  UserModel::SaveLevel(2);
  EXPECT_EQ(m->christmasMaxId, 2);
  EXPECT_EQ(m->levelMaxId, 8);
  EXPECT_EQ(m->levelId, 2) << "the resume level is shared by both modes";
}

TEST_F(UserModelStoreTest, StoredAndDamagedRecords) {
  zn::Prefs::SetString(UserModel::KEY, R"({"levelId":5,"keyCount":2,"bgSound":true})");
  UserModel* m = UserModel::Get();
  EXPECT_EQ(m->levelId, 5);
  EXPECT_EQ(m->keyCount, 2);
  // The stored record has no "sound" key, and a missing switch reads false although a new record
  // starts with true.
  EXPECT_FALSE(m->sound);
  // Without this, Get would hand back the cached record and the damaged text would go unread.
  UserModel::ResetInstance();
  zn::Prefs::SetString(UserModel::KEY, "{broken");
  m = UserModel::Get();
  EXPECT_EQ(m->levelId, 0);
  EXPECT_TRUE(m->sound) << "a damaged record reads as a new one";
}

}  // namespace
