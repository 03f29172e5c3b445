/*
 * Checks that the desktop device id has 32 characters, is read back from its file by a later
 * instance, and is replaced when the file holds something else.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/attribution/Attribution.h"

TEST(DesktopAttribution, IdentifierIsRandomAndStablePerInstall) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("zn-attr-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // Neither folder exists yet, so the id can persist only if the missing parents are created.
  std::string file = (dir / "sub" / "attribution-id").string();
  std::string first = zn::DesktopAttribution(file).DeviceId();
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(zn::DesktopAttribution(file).DeviceId(), first);  // read back from the file
  EXPECT_NE(zn::DesktopAttribution().DeviceId(), first);      // another install
  std::ofstream(file) << "garbage";
  std::string replaced = zn::DesktopAttribution(file).DeviceId();
  EXPECT_EQ(replaced.size(), 32u);
  EXPECT_NE(replaced, "garbage");
  fs::remove_all(dir);
}
