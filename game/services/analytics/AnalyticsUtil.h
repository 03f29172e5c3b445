// The one door for analytics events: a name and optional parameters, handed to the social-network
// SDK's application-event log. Sending never fails to the caller.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/social/SocialSdk.h"

class AnalyticsUtil {
 public:
  using Value = zn::EventValue;
  using Params = zn::EventParams;

  static void Log(const std::string& name);
  // The key with the value -1.
  static void Log(const std::string& name, const std::string& key);
  static void Log(const std::string& name, const std::string& key, int value);
  static void Log(const std::string& name, const std::string& key, int64_t value);
  static void Log(const std::string& name, const std::string& key, double value);
  static void Log(const std::string& name, const std::string& key, const std::string& value);
  static void Log(const std::string& name, const std::string& key, const char* value) {
    Log(name, key, std::string(value));
  }
  // Key-value pairs in order; a key given twice loses the event (logged as an error).
  static void Log(const std::string& name, std::initializer_list<std::pair<std::string, Value>> pairs);
  static void Log(const std::string& name, const Params& map);

  // "{[k1, v1],[k2, v2]}" in the map's order ("{}" when empty).
  static std::string ToCustomString(const Params& map);

 private:
  static void Send(const std::string& name, const Params* map, const std::string& debugLine);
};

// What the player did during one level; sent as the parameters of the level's summary events.
struct AnalyticsLevelModel {
  double start_time = 0;  // real seconds since start
  double end_time = 0;
  bool click_menu = false, click_levels = false, click_refresh = false, click_skip = false, click_tips = false;
  bool ad_tips_skip_show = false, ad_tips_skip_finish = false, ad_tips_skip_skip = false, ad_tips_skip_close = false;
  bool ad_tips_show = false, ad_tips_finish = false, ad_tips_skip = false, ad_tips_close = false;
  bool ad_tips_finish_show = false, ad_tips_finish_finish = false, ad_tips_finish_skip = false,
       ad_tips_finish_close = false;
  bool ad_use_tips = false, ad_use_skip = false;

  using Params = zn::EventParams;
  // "duration", the flags as 1/0 in declared order, then "tipsCount" (the player's tips now).
  Params ToDict() const;
  // The flag of an analytics name ("click_tips"); null for an unknown name.
  bool* Flag(const std::string& name);
};

// Which day since the first launch the player is on.
class RetainedAnalytics {
 public:
  static constexpr const char* kFirstOpenKey = "storage_first_open_timestamp";
  // The stored first-launch time (seconds since 1970 UTC), recorded now when absent.
  static int64_t SaveFirstTimeStamp();
  static int64_t SaveFirstTimeStamp(int64_t now);
  // Logs "Day_Retained_{day}", day 1 being the day of the first launch.
  static void Analytics();
  static void Analytics(int64_t now);
  static int64_t CurrentTimeStamp();
};
