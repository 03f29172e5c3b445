// Build settings. Every address, id and key comes from the settings file "Config/AppSetting"
// (resources/Config/AppSetting.json); the values here are only the neutral defaults.
#pragma once

#include <string>

class AppSetting {
 public:
  static inline bool debug = false;
  static constexpr bool isEditor = false;
  static constexpr bool isIOS = false;
  static constexpr bool isANDROID = true;

  static inline std::string UrlTerms;
  static inline std::string UrlPrivacy;
  static inline std::string APPLE_ID;
  static inline std::string crashReporterAppIdAndroid;
  static inline std::string crashReporterAppIdIOS;
  static inline std::string rewardUnitId;
  static inline std::string interstitialUnitId;
  static inline std::string bannerUnitId;
  static inline std::string nativeAdPlacementIOS;
  static inline std::string nativeAdPlacementAndroid;
  static inline std::string pushAppKey;
  static inline std::string pushAppKeyTest;
  static inline std::string iosAdAppId;
  // The prefix word of framework log tags.
  static inline std::string logTagPrefix = "Nook";

  // The crash reporter's id for the running platform.
  static const std::string& CrashReporterAppId() { return isIOS ? crashReporterAppIdIOS : crashReporterAppIdAndroid; }

  // Reads the settings from JSON text; unknown keys are ignored, missing keys keep their value.
  // Returns false (and changes nothing) when the text is not a JSON object. Values are never logged.
  static bool Load(const std::string& jsonText);
  // Loads the settings file below a resource root; false when the file is missing or invalid.
  static bool LoadFile(const std::string& path);
  // Back to the neutral defaults (tests).
  static void ResetToDefaults();
  // A stable random number in 0 … 999,999 for the A/B test of that name (kept in the preference store).
  static int GetABTestID(const std::string& ABName);
};
