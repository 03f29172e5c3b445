// The preference store reading any file: defaults and the file set aside, never a crash.
#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "fuzz/FuzzCommon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::fuzz::Quiet();
  const std::string dir = zn::fuzz::Scratch() + "/prefs";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  zn::fuzz::WriteFile(dir + "/prefs.json", zn::fuzz::Text(data, size));
  zn::Prefs::SetDataDir(dir);
  zn::Prefs::GetInt("a");
  zn::Prefs::GetInt64("b");
  zn::Prefs::GetString("UserModel_KEY");
  zn::Prefs::SetInt("written", 1);
  zn::Prefs::Save();
  return 0;
}
