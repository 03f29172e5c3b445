/*
 * Checks lists and 64-bit numbers stored as preference text, and the test group number that is
 * drawn once and then read back from preferences. Both suites share a fixture that points the
 * preferences at a temporary directory, so values are written, read back and wiped without
 * touching the real ones.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/app/AppSetting.h"
#include "game/framework/log/Log.h"
#include "game/framework/storage/PreferenceListUtil.h"

namespace {

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's directory.
    dir_ = (std::filesystem::temp_directory_path() / ("zn-prefs-list-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir_);
    previous_ = zn::Prefs::dataDir();
    zn::Prefs::SetDataDir(dir_);
    zn::Prefs::DeleteAll();
  }
  void TearDown() override {
    // Has to come before the old directory is restored, or the wipe would hit the preferences
    // stored there.
    zn::Prefs::DeleteAll();
    zn::Prefs::SetDataDir(previous_);
    std::filesystem::remove_all(dir_);
  }
  std::string dir_, previous_;
};

using PreferenceListUtilTest = PrefsFixture;

TEST_F(PreferenceListUtilTest, StringListsRoundTrip) {
  PreferenceListUtil::SetStrings("names", std::vector<std::string>{"a", "b c", ""});
  // The closing comma stands for the empty third item, which would otherwise be lost on reading.
  EXPECT_EQ(zn::Prefs::GetString("names"), "a,b c,");
  EXPECT_EQ(PreferenceListUtil::GetStrings("names"), (std::vector<std::string>{"a", "b c", ""}));
  PreferenceListUtil::SetStrings("nums", std::vector<float>{1.5f, 2}, ';');
  EXPECT_EQ(zn::Prefs::GetString("nums"), "1.5;2");
  // A null list still writes the key. It reads back as an empty list, just like an absent key, so
  // HasKey is what tells the two apart.
  PreferenceListUtil::SetStrings<int>("none", nullptr);
  EXPECT_TRUE(zn::Prefs::HasKey("none"));
  EXPECT_TRUE(PreferenceListUtil::GetStrings("none").empty());
  EXPECT_TRUE(PreferenceListUtil::GetStrings("absent").empty());
}

TEST_F(PreferenceListUtilTest, IntsSkipWhatDoesNotParse) {
  auto level = Log::logLevel;
  // Lets errors through to the sink whatever level was set before; the old level and sink are put
  // back at the end.
  Log::logLevel = Log::LogLevel::Verbose;
  std::vector<std::string> errors;
  auto prev = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) { if (l == zn::LogLevel::Error) errors.push_back(m); });
  zn::Prefs::SetString("ints", "1, 2,x,3");
  // The space before 2 is accepted, while x is dropped with one logged error and the rest of the
  // list survives.
  EXPECT_EQ(PreferenceListUtil::GetInts("ints", ','), (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("x can not parse to int, error:"), std::string::npos) << errors[0];
  // 99999999999 is above the 32-bit limit of 2147483647, so it is skipped and logged like text
  // that is no number.
  zn::Prefs::SetString("semi", "4;99999999999;-5");
  EXPECT_EQ(PreferenceListUtil::GetInts("semi", ';'), (std::vector<int>{4, -5}));
  EXPECT_EQ(errors.size(), 2u);
  zn::Debug::SetSink(prev);
  Log::logLevel = level;
}

TEST_F(PreferenceListUtilTest, LongsKeepAll64Bits) {
  // This is 2^53 + 1, the first whole number a double cannot hold, so any detour through floating
  // point would change it.
  PreferenceListUtil::SetLong("big", 9007199254740993LL);
  EXPECT_EQ(zn::Prefs::GetString("big"), "9007199254740993");
  EXPECT_EQ(PreferenceListUtil::GetLong("big"), 9007199254740993LL);
  PreferenceListUtil::SetLong("neg", INT64_MIN);
  EXPECT_EQ(PreferenceListUtil::GetLong("neg"), INT64_MIN);
  EXPECT_EQ(PreferenceListUtil::GetLong("absent"), 0);
}

using ABTestTest = PrefsFixture;

TEST_F(ABTestTest, GroupIsDrawnOnceAndKept) {
  int a = AppSetting::GetABTestID("color");
  EXPECT_GT(a, 0);
  EXPECT_LT(a, 1000000);
  EXPECT_EQ(zn::Prefs::GetInt("ABTEST:color"), a);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(AppSetting::GetABTestID("color"), a);
  // A number already stored under the prefixed key is returned as it is, with no new draw.
  zn::Prefs::SetInt("ABTEST:shape", 42);
  EXPECT_EQ(AppSetting::GetABTestID("shape"), 42);
  zn::Prefs::Save();
  zn::Prefs::SetDataDir(dir_);  // read back from the file
  EXPECT_EQ(AppSetting::GetABTestID("color"), a);
}

}  // namespace
