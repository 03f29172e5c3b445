/*
 * Drives the analytics calls against a fake social SDK and checks which events, typed parameters
 * and debug lines come out. The fixture swaps the fake in for the installed SDK, moves the
 * preferences store to a temporary folder and undoes the swap afterwards. Calls through
 * AnalyticsUtil and RetainedAnalytics therefore end up in the fake's event list, which the tests
 * read back. The last test uses the desktop SDK directly, without the fixture, and reads the file
 * it writes.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/app/AppSetting.h"
#include "game/data/UserModel.h"
#include "game/services/analytics/AnalyticsUtil.h"
#include "platform/PlatformFiles.h"
#include "platform/social/SocialSdk.h"

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The installed unique_ptr owns the fake; this raw pointer only observes it and must not be
    // used once TearDown has put the old SDK back.
    social = new zn::FakeSocialSdk();
    old = zn::SocialSdk::Install(std::unique_ptr<zn::SocialSdk>(social));
    AppSetting::debug = true;
    // Never the player's own store: a first-launch stamp there would change the day counts.
    zn::Prefs::SetDataDir((std::filesystem::temp_directory_path() / ("zn-analytics-" + std::to_string(::getpid()))).string());
    // Has to follow SetDataDir, otherwise the key would be deleted from whichever store was in use
    // before.
    zn::Prefs::DeleteKey(RetainedAnalytics::kFirstOpenKey);
    UserModel::ResetInstance();
  }
  void TearDown() override {
    zn::SocialSdk::Install(std::move(old));
    AppSetting::ResetToDefaults();
    zn::Prefs::DeleteKey(RetainedAnalytics::kFirstOpenKey);
    UserModel::ResetInstance();
  }
  zn::FakeSocialSdk* social = nullptr;
  std::unique_ptr<zn::SocialSdk> old;
};

TEST_F(AnalyticsTest, OverloadsSendTheirParametersAndDebugLines) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so the old sink must be back in place before
  // the test returns.
  auto sink = zn::Debug::SetSink([&](zn::LogLevel, const std::string& l) { lines.push_back(l); });
  AnalyticsUtil::Log("a");
  AnalyticsUtil::Log("b", "k");
  AnalyticsUtil::Log("c", "k", 3);
  AnalyticsUtil::Log("d", "k", "v");
  AnalyticsUtil::Log("e", {{"x", 1}, {"y", std::string("z")}});
  zn::Debug::SetSink(sink);
  ASSERT_EQ(social->events.size(), 5u);
  EXPECT_TRUE(social->events[0].values.empty());
  // A key without a value is sent as the int -1, while the debug line leaves the value out.
  EXPECT_EQ(std::get<int>(social->events[1].values.at(0).second), -1);
  EXPECT_EQ(social->events[2].params.at("k"), "3");
  EXPECT_EQ(std::get<std::string>(social->events[3].values.at(0).second), "v");
  EXPECT_EQ(lines, (std::vector<std::string>{"[AnalyticsUtil]:name:a", "[AnalyticsUtil]:name:b,key:k",
                                             "[AnalyticsUtil]:name:c,key:k,value:3",
                                             "[AnalyticsUtil]:name:d,key:k,value:v",
                                             "[AnalyticsUtil]:name:e,dic:{[x, 1],[y, z]}"}));
}

TEST_F(AnalyticsTest, FailuresAreSwallowedAndLogged) {
  int errors = 0;
  auto sink = zn::Debug::SetSink([&](zn::LogLevel l, const std::string& m) {
    if (l == zn::LogLevel::Error) {
      ++errors;
      EXPECT_EQ(m.rfind("[AnalyticsUtil]:error:", 0), 0u) << m;
    }
  });
  // The repeated key x makes the first error before anything is sent; the throwing SDK then makes
  // the second.
  AnalyticsUtil::Log("dup", {{"x", 1}, {"x", 2}});
  social->throwOnLog = true;
  AnalyticsUtil::Log("boom");
  zn::Debug::SetSink(sink);
  EXPECT_EQ(errors, 2);
  EXPECT_TRUE(social->events.empty()) << "both events are lost";
}

TEST_F(AnalyticsTest, LevelRecordOfALevelWhereOnlyTheTipButtonWasPressed) {
  UserModel::Get()->keyCount = 4;
  AnalyticsLevelModel m;
  m.start_time = 10;
  m.end_time = 22.5f;
  m.click_tips = true;
  auto d = m.ToDict();
  // Duration comes first and tipsCount last, which leaves the 19 int entries at indexes 1 to 19
  // for the loop below. Their sum of 1 proves that no other flag was set along with click_tips.
  ASSERT_EQ(d.size(), 21u);
  EXPECT_EQ(d[0].first, "duration");
  EXPECT_FLOAT_EQ(std::get<float>(d[0].second), 12.5f);
  int ones = 0;
  for (size_t i = 1; i + 1 < d.size(); ++i) ones += std::get<int>(d[i].second);
  EXPECT_EQ(ones, 1);
  EXPECT_EQ(d[5].first, "click_tips");
  EXPECT_EQ(std::get<int>(d[5].second), 1);
  EXPECT_EQ(d.back().first, "tipsCount");
  EXPECT_EQ(std::get<int>(d.back().second), 4);
}

TEST_F(AnalyticsTest, RetentionDayCountsFromTheFirstLaunch) {
  EXPECT_EQ(RetainedAnalytics::SaveFirstTimeStamp(1'000'000), 1'000'000);
  EXPECT_EQ(RetainedAnalytics::SaveFirstTimeStamp(2'000'000), 1'000'000) << "written once";
  // Times are in seconds. After 86,399 s the first day is still running, so the event is
  // Day_Retained_1; one second later a full day of 86,400 s has passed and it becomes
  // Day_Retained_2.
  RetainedAnalytics::Analytics(1'000'000 + 86'399);
  RetainedAnalytics::Analytics(1'000'000 + 86'400);
  EXPECT_EQ(social->Names(), (std::vector<std::string>{"Day_Retained_1", "Day_Retained_2"}));
  zn::Prefs::DeleteKey(RetainedAnalytics::kFirstOpenKey);
  // 5,000,000,000 is above the signed 32-bit limit of 2,147,483,647, so a stamp narrowed on its
  // way through the store would come back changed.
  EXPECT_EQ(RetainedAnalytics::SaveFirstTimeStamp(5'000'000'000), 5'000'000'000) << "past 2038";
  EXPECT_EQ(RetainedAnalytics::SaveFirstTimeStamp(6'000'000'000), 5'000'000'000);
}

TEST(DesktopSocialSdkTest, EventsGoToAJsonLineFileOnceAFolderIsSet) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / (std::to_string(::getpid()) + "-zn-analytics-file");
  fs::remove_all(dir);
  zn::DesktopSocialSdk sdk;
  sdk.LogAppEvent("before", {});
  EXPECT_TRUE(zn::DesktopSocialSdk::FilePath().empty());
  zn::SetPlatformDataDir(dir.string());
  sdk.LogAppEvent("scn_lv1", {{"duration", 1.5f}, {"click_tips", 1}, {"who", std::string("a\"b")}});
  // The folder setting outlives this test, so it is cleared before the folder is removed.
  zn::SetPlatformDataDir("");
  std::ifstream in(dir / "analytics.jsonl");
  std::string line, more;
  ASSERT_TRUE(std::getline(in, line));
  // One line only: the event logged before the folder was set is not written later, though it
  // still counts in sdk.events.
  EXPECT_FALSE(std::getline(in, more));
  EXPECT_NE(line.find(R"("event":"scn_lv1","params":{"duration":1.5,"click_tips":1,"who":"a\"b"})"), std::string::npos)
      << line;
  EXPECT_EQ(sdk.events.size(), 2u);
  fs::remove_all(dir);
}

}  // namespace
