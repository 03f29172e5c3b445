// Decides from the graphics chip whether expensive blur effects are affordable.
#pragma once

#include <string>

class SystemInfoUtil {
 public:
  static bool IsGpuSupportBlur();
  // The rule on given facts.
  static bool IsGpuSupportBlur(const std::string& graphicsDeviceName, int graphicsMemoryMB);
};
