/*
 * Checks which log lines get through, how they are tagged, and how the settings behind them load.
 * A sink records level and text in place of real output. The log level and the debug flag are
 * static and shared by the whole process, so the tests put them back when they are done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/app/AppSetting.h"
#include "game/framework/log/Log.h"
#include "game/framework/log/UtilsLog.h"

class CoroutineTaskManager;

namespace {

class SampleSource {
 public:
  virtual ~SampleSource() = default;
};

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = zn::Debug::SetSink([this](zn::LogLevel l, const std::string& m) { lines.push_back({l, m}); });
  }
  // Restores the sink first, since the installed one writes into this fixture's lines and must not
  // outlive it.
  void TearDown() override {
    zn::Debug::SetSink(old_);
    Log::logLevel = Log::LogLevel::Verbose;
    AppSetting::debug = false;
  }
  std::vector<std::pair<zn::LogLevel, std::string>> lines;
  zn::Debug::Sink old_;
};

TEST_F(LogTest, TagsFromSources) {
  SampleSource s;
  SampleSource* none = nullptr;
  struct Case {
    std::string tag;
    std::string expected;
  };
  // A string is its own tag, an object gives its class name, and a number gives its value. A typed
  // null and a bare nullptr both read as "null".
  const Case cases[] = {
      {LogTag::GetLogTag("CsvUtil", "{0}"), "CsvUtil"},
      {LogTag::GetLogTag(&s, "{0}"), "SampleSource"},
      {LogTag::GetLogTag(none, "{0}"), "null"},
      {LogTag::GetLogTag(nullptr, "{0}"), "null"},
      {LogTag::GetLogTag(42, "{0}"), "42"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tag, c.expected);

  std::string tag, message;
  // tag and message are filled in by the call. The trailing arguments go into the message format.
  Log::GetLogInfo(TypeOf<SampleSource>(), "n={0}", tag, message, 3);
  EXPECT_EQ(tag, "Nook-[SampleSource] ");
  EXPECT_EQ(message, "n=3");
}

TEST_F(LogTest, LevelFilterAndSeverity) {
  Log::logLevel = Log::LogLevel::Warn;
  Log::I("Src", "hidden");
  Log::W("Src", "shown {0}", 1);
  Log::E("Src", "bad");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first, zn::LogLevel::Warning);
  EXPECT_EQ(lines[0].second, "Nook-[Src] shown 1");
  EXPECT_EQ(lines[1].first, zn::LogLevel::Error);
  // Assert ranks above Error, so even an error is dropped and the count stays at two.
  Log::logLevel = Log::LogLevel::Assert;
  Log::E("Src", "filtered too");
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(LogTest, UtilsLogWritesOnlyInDebugBuilds) {
  AppSetting::debug = false;
  UtilsLog::Log("quiet");
  // With debug off, errors are silenced as well.
  UtilsLog::LogError("quiet");
  EXPECT_TRUE(lines.empty());
  AppSetting::debug = true;
  UtilsLog::LogWarning("loud");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, zn::LogLevel::Warning);
  EXPECT_EQ(lines[0].second, "loud");
}

TEST(AppSettingTest, LoadsKnownKeysOnly) {
  AppSetting::ResetToDefaults();
  EXPECT_FALSE(AppSetting::Load("not json"));
  // Loading succeeds although one key is unknown and bannerUnitId holds a number. Since that
  // setting is text, the number is passed over and it stays empty.
  EXPECT_TRUE(AppSetting::Load(R"({"UrlTerms":"https://t.example","debug":true,"unknown":1,"bannerUnitId":5})"));
  EXPECT_EQ(AppSetting::UrlTerms, "https://t.example");
  EXPECT_TRUE(AppSetting::debug);
  EXPECT_EQ(AppSetting::bannerUnitId, "");
  EXPECT_TRUE(AppSetting::CrashReporterAppId().empty());
  // Clears what the text above has set, debug = true included, so the checks below see only the
  // defaults and the file.
  AppSetting::ResetToDefaults();
  EXPECT_TRUE(AppSetting::LoadFile(std::string(ZN_SOURCE_DIR) + "/resources/Config/AppSetting.json"));
  EXPECT_FALSE(AppSetting::debug);
  EXPECT_TRUE(AppSetting::CrashReporterAppId().empty()) << "no crash reporter by default";
  AppSetting::ResetToDefaults();
}

}  // namespace
