/*
 * Crashes a child process on purpose and checks the report left on disk. The child installs the
 * handler and raises the signal; the parent then reads the folder, whose name both share through
 * an environment variable.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/crash/CrashReporter.h"

namespace fs = std::filesystem;

namespace {

TEST(CrashReporterDeathTest, FatalSignalWritesAReportWithABacktrace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The death test runs again in a new process: the folder's name is handed down, not recomputed.
  if (!std::getenv("ZN_CRASH_TEST_DIR"))
    ::setenv("ZN_CRASH_TEST_DIR", (fs::temp_directory_path() / ("zn-crash-reports-" + std::to_string(::getpid()))).c_str(), 1);
  fs::path dir = std::getenv("ZN_CRASH_TEST_DIR");
  fs::remove_all(dir);
  EXPECT_DEATH(
      {
        zn::DesktopCrashReporter reporter;
        reporter.SetReportDir(dir.string());
        reporter.Init("test-app");
        reporter.EnableExceptionHandler();
        std::raise(SIGSEGV);
      },
      "");
  std::vector<fs::path> reports;
  // Iterating a missing folder would throw; with this check the report count below fails instead.
  if (fs::exists(dir))
    for (auto& e : fs::directory_iterator(dir)) reports.push_back(e.path());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].filename().string().rfind("crash-", 0), 0u);
  std::stringstream text;
  text << std::ifstream(reports[0]).rdbuf();
  EXPECT_NE(text.str().find("signal " + std::to_string(SIGSEGV)), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("backtrace:\n"), std::string::npos);
  // The heading with its newline takes 11 characters, so passing needs at least 10 more after it.
  EXPECT_GT(text.str().size(), text.str().find("backtrace:\n") + 20) << "frames follow";
  fs::remove_all(dir);
}

}  // namespace
