// A trustworthy current time from the "Date" header of a web server's answer, and conversions between
// local time, RFC 1123 texts and Unix milliseconds.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/framework/time/DateTime.h"

class TimeUtil {
 public:
  // A public web server whose answers carry a "Date" header (a setting).
  static inline std::string WEB_TIME_URL = "https://www.zephyrnook.app/";
  static inline double requestTimeoutSeconds = 15;
  // Development builds read the device clock instead of asking the server (default: AppSetting::debug).
  static inline std::function<bool()> consoleLoggingEnabled;

  using Fetched = std::function<void(DateTime)>;
  using Failed = std::function<void(const std::string&)>;

  // Runs Fetch inside a framework task.
  static void FetchNetTime(Fetched onFetched, Failed onFailed, bool force = false);
  static zn::Routine Fetch(Fetched onFetched, Failed onFailed, bool force);

  static DateTime GMT2Local(const std::string& gmt);
  static std::string LocalToGMTString(const DateTime& dt);
  static std::string LocalToGMTFormat(const DateTime& dt);
  static int64_t GetTimeMillis(const DateTime& time);
  static DateTime JAN1_ST1970() { return DateTime::UnixEpoch(); }

  // Forgets the obtained time (world reset).
  static void Clear();
  static bool alreadyLoadNetTime() { return _alreadyLoadNetTime; }

 private:
  static inline bool _alreadyLoadNetTime = false;
  static inline DateTime _netTime;
  static inline double _realtimeSinceGetNetTime = 0;
  static inline bool _isFectching = false;
};
