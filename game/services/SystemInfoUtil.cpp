/*
 * Judges blur support by the model number that ends an Adreno device name, or failing that by
 * graphics memory; an empty name means no.
 */
#include "game/services/SystemInfoUtil.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "game/framework/log/Log.h"
#include "platform/native/NativeBridge.h"

bool SystemInfoUtil::IsGpuSupportBlur() {
  return IsGpuSupportBlur(zn::GraphicsDeviceInfo::deviceName, zn::GraphicsDeviceInfo::memorySizeMB);
}

bool SystemInfoUtil::IsGpuSupportBlur(const std::string& name, int memoryMB) {
  Log::I("SystemInfoUtil", "graphicsDeviceName:" + name);
  if (name.empty()) return false;
  if (name.find("Adreno") != std::string::npos) {
    std::istringstream words(name);
    std::vector<std::string> parts;
    for (std::string w; words >> w;) parts.push_back(w);
    if (!parts.empty()) {
      const std::string& last = parts.back();
      int model = 0;
      const char* b = last.data();
      // from_chars rejects a leading plus, so it is stepped over.
      if (!last.empty() && (last[0] == '+' || last[0] == '-')) b += last[0] == '+';
      auto [end, ec] = std::from_chars(b, last.data() + last.size(), model);
      // "Adreno (TM) 505" gives 505 and true; a last word such as "650v2" is not wholly a number
      // and leaves the choice to memory.
      if (ec == std::errc() && end == last.data() + last.size()) return model >= 500;
    }
  }
  return memoryMB >= 1024;
}
