// Tests never read or write the player's own data folder: the default one points into a fresh
// temporary folder of this test process.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
struct PrivateDataHome {
  PrivateDataHome() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~PrivateDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zn-test-home-" + std::to_string(::getpid()));
} privateDataHome;
}  // namespace
