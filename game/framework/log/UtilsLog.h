// The game's own console logger: writes only in debug builds (AppSetting::debug).
#pragma once

#include <string>

class UtilsLog {
 public:
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
};
