/*
 * Checks the file writers and the private data folder against a real temporary directory. The
 * fixture creates it afresh for each test, under a name with the process id, and deletes it
 * afterwards. Each test sets up an awkward state on disk, such as a planted link or a full log,
 * then checks the reported result and what is left in the folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/SafeFile.h"
#include "engine/prefs/Prefs.h"

using namespace zn;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = ::testing::TempDir() + "/zn-safefile-" + std::to_string(::getpid());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string dir;
};

// Links planted where the writer puts its files never redirect a write.
TEST_F(SafeFileTest, PlantedLinksAreNeverFollowed) {
  const std::string victim = dir + "/victim", file = dir + "/prefs.json";
  std::ofstream(victim) << "precious";
  for (const char* suffix : {".tmp", ".tmp-000000"}) fs::create_symlink(victim, file + suffix);
  std::string why;
  ASSERT_TRUE(WriteFileAtomically(file, "new", why)) << why;
  EXPECT_EQ(Read(file), "new");
  EXPECT_EQ(Read(victim), "precious");

  const std::string log = dir + "/analytics.jsonl";
  fs::create_symlink(victim, log);
  // Here the link is the log itself, so the append is refused rather than sent through it.
  EXPECT_FALSE(AppendToFile(log, "line\n", why));
  EXPECT_EQ(Read(victim), "precious");
}

TEST_F(SafeFileTest, AppendsRotateAtTheCap) {
  const std::string log = dir + "/a.log";
  std::string why;
  // The third line would make 33 bytes, so the first two move to ".1". The fifth rotates again,
  // and lines three and four replace them there.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(AppendToFile(log, "0123456789\n", why, 25)) << why;
  // 11 bytes a line, 25 at most: two lines a file, the older lines one generation back.
  EXPECT_EQ(Read(log), "0123456789\n");
  EXPECT_EQ(Read(log + ".1"), "0123456789\n0123456789\n");
  EXPECT_FALSE(fs::exists(log + ".2"));
}

TEST_F(SafeFileTest, FailedWriteLeavesNothingBehind) {
  std::ofstream(dir + "/file") << "x";
  std::string why;
  // "file" is a regular file, so nothing can be created beneath it, whatever the user's rights.
  EXPECT_FALSE(WriteFileAtomically(dir + "/file/inside.json", "data", why));
  EXPECT_FALSE(why.empty());
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir)) entries += e.path().filename() != "file";
  EXPECT_EQ(entries, 0);
}

// Without a home folder the data goes to a folder only this user can enter, never to a shared path.
TEST_F(SafeFileTest, NoHomeMeansAPrivateFolder) {
  // Copied into strings, because pointers from getenv may not survive the changes below.
  std::string keepHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  std::string keepXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  std::string keepTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("TMPDIR", dir.c_str(), 1);
  std::string data = Prefs::DefaultDataDir();
  EXPECT_EQ(data, dir + "/zephyr-nook-" + std::to_string(::getuid()));
  struct stat st {};
  // lstat does not follow links, so a link in place of the folder would show its own mode.
  ASSERT_EQ(::lstat(data.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A folder someone else could enter (or a link) is refused.
  fs::remove_all(data);
  fs::create_directories(dir + "/elsewhere");
  fs::create_directory_symlink(dir + "/elsewhere", data);
  std::string why;
  EXPECT_EQ(PrivateTempFolder("zephyr-nook", why), "");
  // Removes the link, not its target. The chmod below is needed because a umask of 022 would turn
  // 0777 into 0755.
  fs::remove(data);
  ::mkdir(data.c_str(), 0777);
  ::chmod(data.c_str(), 0777);
  EXPECT_EQ(PrivateTempFolder("zephyr-nook", why), "");
  EXPECT_FALSE(why.empty());

  // The environment belongs to the whole process, so later tests need it back. HOME and
  // XDG_DATA_HOME are already unset and need nothing if they were empty.
  if (!keepHome.empty()) ::setenv("HOME", keepHome.c_str(), 1);
  if (!keepXdg.empty()) ::setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  if (keepTmp.empty()) ::unsetenv("TMPDIR");
  else ::setenv("TMPDIR", keepTmp.c_str(), 1);
}

}  // namespace
