/*
 * Fills the static settings from JSON through one table that pairs each text key with the string
 * it sets. LoadFile reads the whole file and hands its text to Load. Load and ResetToDefaults both
 * walk the table, so a new text setting needs one row there, while the boolean debug is handled
 * apart.
 */
#include "game/app/AppSetting.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/framework/log/UtilsLog.h"

namespace {
struct Entry {
  const char* key;
  std::string* value;
};
const Entry kEntries[] = {
    {"UrlTerms", &AppSetting::UrlTerms},
    {"UrlPrivacy", &AppSetting::UrlPrivacy},
    {"APPLE_ID", &AppSetting::APPLE_ID},
    {"crashReporterAppIdAndroid", &AppSetting::crashReporterAppIdAndroid},
    {"crashReporterAppIdIOS", &AppSetting::crashReporterAppIdIOS},
    {"rewardUnitId", &AppSetting::rewardUnitId},
    {"interstitialUnitId", &AppSetting::interstitialUnitId},
    {"bannerUnitId", &AppSetting::bannerUnitId},
    {"nativeAdPlacementIOS", &AppSetting::nativeAdPlacementIOS},
    {"nativeAdPlacementAndroid", &AppSetting::nativeAdPlacementAndroid},
    {"pushAppKey", &AppSetting::pushAppKey},
    {"pushAppKeyTest", &AppSetting::pushAppKeyTest},
    {"iosAdAppId", &AppSetting::iosAdAppId},
    {"logTagPrefix", &AppSetting::logTagPrefix},
};
}  // namespace

bool AppSetting::Load(const std::string& jsonText) {
  // The false argument turns parse exceptions off: malformed text gives a discarded value, which
  // is not an object, so the next test rejects it before a setting is touched.
  nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
  if (!j.is_object()) return false;
  // A value of the wrong type is treated like a missing key: {"debug": 1} leaves debug as it was.
  if (auto it = j.find("debug"); it != j.end() && it->is_boolean()) debug = it->get<bool>();
  for (const auto& e : kEntries)
    if (auto it = j.find(e.key); it != j.end() && it->is_string()) *e.value = it->get<std::string>();
  return true;
}

bool AppSetting::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  bool ok = Load(s.str());
  if (!ok) UtilsLog::LogError("AppSetting: the settings file is not a JSON object");
  return ok;
}

void AppSetting::ResetToDefaults() {
  debug = false;
  for (const auto& e : kEntries) e.value->clear();
  // The loop has just cleared this one too, as it is in the table, so its default must be put back
  // afterwards.
  logTagPrefix = "Nook";
}
