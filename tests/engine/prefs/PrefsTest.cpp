#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

using namespace zn;
namespace fs = std::filesystem;

namespace {

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    dir = ::testing::TempDir() + "/zn-prefs-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir);
    Prefs::SetDataDir(dir);
  }
  void TearDown() override {
    Prefs::SetDataDir(dir);  // drop anything unsaved
    fs::remove_all(dir);
    World::Get().Reset();
  }
  std::string File() const { return dir + "/prefs.json"; }
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Reload() { Prefs::SetDataDir(dir); }
  std::string dir;
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReload) {
  EXPECT_FALSE(Prefs::HasKey("LanguageType"));
  EXPECT_EQ(Prefs::GetInt("LanguageType", 7), 7);
  Prefs::SetInt("LanguageType", 3);
  Prefs::SetFloat("volume", 0.8f);
  Prefs::SetString("UserModel_KEY", "{\"levelId\":12,\"name\":\"Zoë \\\"Z\\\"\"}\n");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(fs::exists(File() + ".tmp"));
  Reload();
  EXPECT_EQ(Prefs::GetInt("LanguageType"), 3);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.8f);
  EXPECT_EQ(Prefs::GetString("UserModel_KEY"), "{\"levelId\":12,\"name\":\"Zoë \\\"Z\\\"\"}\n");
  EXPECT_FALSE(Prefs::HasKey("gone"));
  // Another type under the same key reads as the default.
  EXPECT_EQ(Prefs::GetString("LanguageType", "none"), "none");
  EXPECT_EQ(Prefs::GetFloat("LanguageType", -1), -1);
  Prefs::SetString("LanguageType", "en");
  EXPECT_EQ(Prefs::GetInt("LanguageType", -2), -2);
  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PrefsTest, FloatsRoundTripExactlyWhateverTheLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-1e6f, 1e6f);
  std::vector<float> values{0.1f, 1.0f / 3, -0.0f, 1e-30f, 3.4e38f, 1234.5f};
  for (int i = 0; i < 300; ++i) values.push_back(d(rng) * (i % 2 ? 1e-4f : 1.0f));
  auto key = [](size_t i) { return std::string("f").append(std::to_string(i)); };
  for (size_t i = 0; i < values.size(); ++i) Prefs::SetFloat(key(i), values[i]);
  bool saved = Prefs::Save();
  Reload();
  std::vector<float> back;
  for (size_t i = 0; i < values.size(); ++i) back.push_back(Prefs::GetFloat(key(i), 99));
  std::locale::global(old);
  ASSERT_TRUE(saved);
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(std::bit_cast<uint32_t>(values[i]), std::bit_cast<uint32_t>(back[i])) << values[i];
  EXPECT_NE(ReadFile().find("\"f5\": 1234.5"), std::string::npos) << ReadFile().substr(0, 300);
}

TEST_F(PrefsTest, DamagedFileIsSetAsideWithOneWarning) {
  const char* cases[] = {
      "{ \"ints\": { \"a\": 1 ",                       // cut short
      "",                                               // empty
      "[1, 2, 3]",                                      // not an object
      "{\"ints\": {\"a\": \"one\"}}",                   // wrong value type
      "{\"ints\": {\"a\": 1}, \"colours\": {}}",        // unknown section
      "\x89PNG\r\n\x1a\n\x00\x00 binary",               // not text at all
  };
  for (const char* content : cases) {
    SCOPED_TRACE(content);
    fs::remove_all(dir);
    fs::create_directories(dir);
    { std::ofstream(File(), std::ios::binary) << content; }
    std::vector<std::string> warnings;
    int errorsBefore = Debug::errorCount();
    auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
      if (l == LogLevel::Warning) warnings.push_back(m);
    });
    Reload();
    EXPECT_EQ(Prefs::GetInt("a", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("b", 2);
    bool saved = Prefs::Save();
    Debug::SetSink(old);
    EXPECT_TRUE(saved);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("damaged"), std::string::npos) << warnings[0];
    EXPECT_EQ(Debug::errorCount(), errorsBefore);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
        ++aside;
        std::ifstream in(e.path(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, content);
      }
    EXPECT_EQ(aside, 1);
    Reload();
    EXPECT_EQ(Prefs::GetInt("b"), 2);
  }
}

// A process killed at any moment of a save leaves either the old or the new file, whole.
TEST_F(PrefsTest, CrashDuringWriteKeepsAWholeFile) {
  Prefs::SetString("big", std::string(200000, 'a'));
  Prefs::SetInt("generation", 0);
  ASSERT_TRUE(Prefs::Save());
  std::mt19937 rng(11);
  int sawNewer = 0;
  for (int round = 0; round < 12; ++round) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int g = 1;; ++g) {
        Prefs::SetString("big", std::string(200000 + g, char('a' + g % 26)));
        Prefs::SetInt("generation", g);
        Prefs::Save();
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 20000));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    Reload();
    int g = Prefs::GetInt("generation", -1);
    ASSERT_GE(g, 0) << "the file did not survive round " << round;
    std::string big = Prefs::GetString("big");
    ASSERT_EQ(big.size(), size_t(200000 + g));
    EXPECT_EQ(big.back(), g == 0 ? 'a' : char('a' + g % 26));
    if (g > 0) ++sawNewer;
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
  }
  EXPECT_GT(sawNewer, 0);
}

TEST_F(PrefsTest, AutosaveWithinASecondAndOnPauseAndQuit) {
  Prefs::Install();
  Prefs::Install();  // idempotent
  auto frame = [] { World::Get().Step(1.0f / 60, 1.0 / 60); };
  auto savedValue = [this] {
    std::ifstream in(File());
    std::string s((std::istreambuf_iterator<char>(in)), {});
    auto p = s.find("\"tips\": ");
    return p == std::string::npos ? -1 : std::atoi(s.c_str() + p + 8);
  };
  std::this_thread::sleep_for(std::chrono::milliseconds(600));  // past any earlier save's spacing
  Prefs::SetInt("tips", 1);
  frame();
  EXPECT_EQ(savedValue(), 1);
  EXPECT_FALSE(Prefs::dirty());
  Prefs::SetInt("tips", 2);
  frame();
  // Saves are spaced out; the change is still pending but lands well within a second.
  auto start = std::chrono::steady_clock::now();
  while (Prefs::dirty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    frame();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(savedValue(), 2);

  Prefs::SetInt("tips", 3);
  World::Get().SetPaused(true);
  EXPECT_EQ(savedValue(), 3);
  World::Get().SetPaused(false);
  Prefs::SetInt("tips", 4);
  World::Get().Quit();
  EXPECT_EQ(savedValue(), 4);
}

TEST_F(PrefsTest, UnwritableFolderIsReportedAndRetried) {
  fs::create_directories(dir);
  { std::ofstream(dir + "/blocker") << "x"; }
  Prefs::SetDataDir(dir + "/blocker");  // a file where the folder should be
  Prefs::SetInt("k", 1);
  std::vector<std::string> warnings;
  auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
    if (l == LogLevel::Warning) warnings.push_back(m);
  });
  bool saved = Prefs::Save();
  Debug::SetSink(old);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(Prefs::dirty());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("cannot write"), std::string::npos);
  Prefs::SetDataDir(dir);
}

TEST_F(PrefsTest, DefaultFolderFollowsXdg) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  std::string keep = oldXdg ? oldXdg : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(Prefs::DefaultDataDir(), "/tmp/xdg-here/zephyr-nook");
  ::unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(Prefs::DefaultDataDir(), std::string(home) + "/.local/share/zephyr-nook");
  }
  if (oldXdg) ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
