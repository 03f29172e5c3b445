// Shared set-up for the fuzz targets: quiet logs, the game's resources, a private scratch folder.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace zn::fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Once per process: nothing printed per input (it would dominate the run), resources from the tree.
inline void Quiet() {
  static bool done = [] {
    Debug::SetSink([](LogLevel, const std::string&) {});
    Resources::SetRoot(std::string(ZN_SOURCE_DIR) + "/resources");
    return true;
  }();
  (void)done;
}

inline const std::string& Scratch() {
  static std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("zn-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d.string();
  }();
  return dir;
}

inline void WriteFile(const std::string& path, std::string_view data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(data.data(), std::streamsize(data.size()));
}

}  // namespace zn::fuzz
