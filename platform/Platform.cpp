// Device SDK stand-ins live in this layer.
#include "platform/PlatformFiles.h"

namespace zn {

namespace {
std::string& Dir() {
  static std::string dir;
  return dir;
}
}  // namespace

void SetPlatformDataDir(std::string dir) { Dir() = std::move(dir); }
const std::string& PlatformDataDir() { return Dir(); }

}  // namespace zn
