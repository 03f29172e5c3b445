// The reminder schedule read from any file: an empty schedule and the file kept aside, never a crash.
#include <filesystem>

#include "fuzz/FuzzCommon.h"
#include "platform/notifications/LocalNotifications.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::fuzz::Quiet();
  const std::string dir = zn::fuzz::Scratch() + "/reminders";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  zn::fuzz::WriteFile(dir + "/" + zn::DesktopLocalNotifications::kFileName, zn::fuzz::Text(data, size));
  zn::DesktopLocalNotifications n(dir);
  n.Scheduled();
  return 0;
}
