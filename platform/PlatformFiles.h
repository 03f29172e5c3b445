// Where the desktop stand-ins keep their files (analytics log, reminder schedule). Empty until the
// program sets it (to the data folder); while empty they keep everything in memory only, so tests
// and tools never write into a player's folder.
#pragma once

#include <string>

namespace zn {

void SetPlatformDataDir(std::string dir);
const std::string& PlatformDataDir();

}  // namespace zn
