#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <random>
#include <sstream>
#include <sys/resource.h>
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

// A damaged file is an error the shipped log shows, once; the file is kept aside, never deleted.
TEST_F(PrefsTest, DamagedFileIsSetAsideWithOneError) {
  const std::string nuls(64, '\0');
  const std::string cases[] = {
      "{ \"ints\": { \"a\": 1 ",                       // cut short
      "",                                               // empty
      "[1, 2, 3]",                                      // not an object
      "{\"ints\": {\"a\": \"one\"}}",                   // wrong value type
      "{\"ints\": {\"a\": 1}, \"colours\": {}}",        // unknown section
      std::string("\x89PNG\r\n\x1a\n\x00\x00 binary", 16),  // not text at all
      nuls,                                             // zeros left by a lost write
      "<directory>",                                    // a folder where the file should be
  };
  for (const std::string& content : cases) {
    SCOPED_TRACE(content);
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (content == "<directory>")
      fs::create_directories(File() + "/inside");
    else
      std::ofstream(File(), std::ios::binary) << content;
    std::vector<std::string> errors;
    auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
      if (l == LogLevel::Error) errors.push_back(m);
    });
    Reload();
    EXPECT_EQ(Prefs::GetInt("a", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::SetInt("b", 2);
    bool saved = Prefs::Save();
    Debug::SetSink(old);
    EXPECT_TRUE(saved);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged"), std::string::npos) << errors[0];
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
        ++aside;
        if (content == "<directory>") {
          EXPECT_TRUE(fs::exists(e.path() / "inside"));
          continue;
        }
        std::ifstream in(e.path(), std::ios::binary);
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, content);
      }
    EXPECT_EQ(aside, 1);
    Reload();
    EXPECT_EQ(Prefs::GetInt("b"), 2);
  }
}

// Values a program could not have written are dropped one by one with a warning; the rest survive.
TEST_F(PrefsTest, OutOfRangeAndDuplicateValuesHaveADefinedOutcome) {
  fs::create_directories(dir);
  std::ofstream(File()) << R"({"strings": {"tips": "7", "name": "x"}, "floats": {"big": 1e300, "f": 0.5},
                               "ints": {"tips": 7, "huge": 2147483648, "low": -2147483649, "ok": 2147483647}})";
  Reload();
  EXPECT_EQ(Prefs::GetInt("tips"), 7);  // stored twice: the int wins, whatever the order in the file
  EXPECT_FALSE(Prefs::HasKey("huge"));
  EXPECT_FALSE(Prefs::HasKey("low"));
  EXPECT_FALSE(Prefs::HasKey("big"));
  EXPECT_EQ(Prefs::GetInt("ok"), 2147483647);
  EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
  EXPECT_EQ(Prefs::GetString("name"), "x");
  for (auto& e : fs::directory_iterator(dir)) EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos);
}

// A process killed at any moment of a save leaves either the old or the new file, whole.
TEST_F(PrefsTest, CrashDuringWriteKeepsAWholeFile) {
  Prefs::SetString("big", std::string(200000, 'a'));
  Prefs::SetInt("generation", 0);
  ASSERT_TRUE(Prefs::Save());
  std::mt19937 rng(11);
  int sawNewer = 0;
  for (int round = 0; round < 12; ++round) {
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(done[0]);
      for (int g = 1;; ++g) {
        Prefs::SetString("big", std::string(200000 + g, char('a' + g % 26)));
        Prefs::SetInt("generation", g);
        Prefs::Save();
        char c = 1;
        if (::write(done[1], &c, 1) != 1) ::_exit(1);
      }
    }
    ::close(done[1]);
    // The writer says when each save is done: kill it a few saves in, at a random moment of the next,
    // however loaded the machine is.
    for (int saves = 1 + int(rng() % 3); saves > 0; --saves) {
      char c;
      ASSERT_EQ(::read(done[0], &c, 1), 1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
    ::kill(pid, SIGKILL);
    ::close(done[0]);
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
  Prefs::GetInt("tips");  // the store is read at start
  std::this_thread::sleep_for(std::chrono::milliseconds(600));  // past the spacing from that read
  Prefs::SetInt("tips", 1);
  frame();
  EXPECT_EQ(savedValue(), 1);
  EXPECT_FALSE(Prefs::dirty());
  const auto savedAt = std::chrono::steady_clock::now();  // the save of 1 has just happened
  Prefs::SetInt("tips", 2);
  // Saves are spaced half a second apart: the change waits, and the first frame that starts half a
  // second after the last save writes it (however slow the machine, that keeps the one-second promise).
  for (int i = 0; i < 500 && Prefs::dirty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto frameStart = std::chrono::steady_clock::now();
    frame();
    if (frameStart - savedAt >= std::chrono::milliseconds(510)) {
      EXPECT_FALSE(Prefs::dirty()) << "a frame half a second after the last save left the change unsaved";
      break;
    }
  }
  EXPECT_FALSE(Prefs::dirty());
  EXPECT_EQ(savedValue(), 2);

  Prefs::SetInt("tips", 3);
  World::Get().SetPaused(true);
  EXPECT_EQ(savedValue(), 3);
  World::Get().SetPaused(false);
  Prefs::SetInt("tips", 4);
  World::Get().Quit();
  EXPECT_EQ(savedValue(), 4);
}

// A first run writes several values while it starts: they wait for one save half a second after the
// store was read (within the one-second promise), while a save asked for is written at once.
TEST_F(PrefsTest, StartUpChangesShareOneSaveWithinASecond) {
  Prefs::Install();
  auto frame = [] { World::Get().Step(1.0f / 60, 1.0 / 60); };
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Prefs::GetInt("first");  // read at start: there is no file yet
  Prefs::SetInt("first", 2);
  frame();
  Prefs::SetString("language", "de");
  frame();
  Prefs::SetInt("day", 7);
  frame();
  if (Clock::now() - start < std::chrono::milliseconds(400)) {
    EXPECT_FALSE(fs::exists(File())) << "start-up's changes are held for one save";
  }
  while (Prefs::dirty() && Clock::now() - start < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    frame();
  }
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000)) << "saved within a second of the first change";
  Reload();
  EXPECT_EQ(Prefs::GetInt("first"), 2);
  EXPECT_EQ(Prefs::GetString("language"), "de");
  EXPECT_EQ(Prefs::GetInt("day"), 7);

  // An explicit save is never held back, even just after a read.
  Reload();
  Prefs::SetInt("first", 3);
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_EQ(Prefs::GetInt("first"), 3);
}

// A save that cannot be written is an error (once per failing spell), the handler hears of every
// failed try, nothing is left behind, and the store keeps its changes until a save works.
TEST_F(PrefsTest, UnwritableFolderIsReportedAndRetried) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string& root)> make;  // the data folder to use
  };
  const Case cases[] = {
      {"a file where the folder should be",
       [](const std::string& root) {
         std::ofstream(root + "/blocker") << "x";
         return root + "/blocker";
       }},
      {"a folder under a file",
       [](const std::string& root) {
         std::ofstream(root + "/blocker") << "x";
         return root + "/blocker/data";
       }},
      {"a read-only folder",
       [](const std::string& root) {
         fs::create_directories(root + "/ro");
         fs::permissions(root + "/ro", fs::perms::owner_read | fs::perms::owner_exec);
         return root + "/ro";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string data = c.make(dir);
    if (std::string(c.what) == "a read-only folder" && ::geteuid() == 0) continue;  // root writes anyway
    Prefs::SetDataDir(data);
    Prefs::SetInt("k", 1);
    std::vector<std::string> errors, heard;
    auto old = Debug::SetSink([&](LogLevel l, const std::string& m) {
      if (l == LogLevel::Error) errors.push_back(m);
    });
    Prefs::SetSaveFailedHandler([&](const std::string& why) { heard.push_back(why); });
    bool first = Prefs::Save();
    bool second = Prefs::Save();
    Debug::SetSink(old);
    Prefs::SetSaveFailedHandler(nullptr);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(Prefs::dirty());
    EXPECT_TRUE(Prefs::saveFailing());
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be saved"), std::string::npos) << errors[0];
    fs::permissions(dir, fs::perms::owner_all);
    for (auto& e : fs::recursive_directory_iterator(dir)) {
      fs::permissions(e.path(), fs::perms::owner_all);
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    }
  }
  Prefs::SetDataDir(dir);
  EXPECT_FALSE(Prefs::saveFailing());
}

// A full disk fails the save, leaves the old file whole and no temporary file; the next save that fits
// works. Needs a small file system of its own (mounting one needs root; skipped otherwise).
TEST_F(PrefsTest, FullDiskFailsTheSaveAndKeepsTheOldFile) {
  fs::create_directories(dir);
  const std::string small = dir + "/small";
  fs::create_directories(small);
  if (::geteuid() != 0 || std::system(("mount -t tmpfs -o size=64k tmpfs '" + small + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "cannot mount a small file system here";
  Prefs::SetDataDir(small);
  Prefs::SetInt("tips", 3);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetString("big", std::string(200000, 'x'));
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(Prefs::saveFailing());
  int files = 0;
  for (auto& e : fs::directory_iterator(small)) {
    ++files;
    EXPECT_EQ(e.path().filename(), "prefs.json");
  }
  EXPECT_EQ(files, 1);
  Prefs::DeleteKey("big");
  Prefs::SetInt("tips", 4);
  EXPECT_TRUE(Prefs::Save());
  Prefs::SetDataDir(small);  // read back
  EXPECT_EQ(Prefs::GetInt("tips"), 4);
  EXPECT_FALSE(Prefs::HasKey("big"));
  Prefs::SetDataDir(dir);
  EXPECT_EQ(std::system(("umount '" + small + "'").c_str()), 0);
}

// A file-size limit fails the write instead of killing the game (SIGXFSZ), and leaves no temporary file.
TEST_F(PrefsTest, FileSizeLimitFailsTheSaveWithoutKillingTheGame) {
  fs::create_directories(dir);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    Prefs::Install();
    struct rlimit limit {1000, 1000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Prefs::SetString("big", std::string(5000, 'x'));
    bool saved = Prefs::Save();
    ::_exit(saved ? 3 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (auto& e : fs::directory_iterator(dir)) ADD_FAILURE() << "left behind: " << e.path();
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
