// Lenient parsing and formatting of date texts, and time-span texts.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/framework/time/DateTime.h"

class DateUtil {
 public:
  static inline const std::string defaultDateFormat = "yyyy-MM-dd HH:mm:ss";
  static DateTime defaultDateTime() { return DateTime::UnixEpoch(); }

  // Milliseconds from defaultDateTime to dateTime (to now, in UTC, when absent).
  static int64_t CurrentTimeMillis(std::optional<DateTime> dateTime = std::nullopt, bool useUtc = false);
  static DateTime GetDateTime(const std::string& dateString, const std::string& format = {});
  static std::string FixDateString(const std::string& dateString);
  // Up to 7 numbers (year, month, day, hour, minute, second, millisecond); count is how many were read.
  // Nothing when the text is not a usable date.
  static std::optional<std::array<int, 7>> getTimeInfoFromString(const std::string& strTime, int& count);
  static std::string GetDateString(const DateTime& dateTime, const std::string& format = {});
  static TimeSpan GetTimeSpan(const std::string& timeSpanString);
  static std::string GetTimeSpanString(const TimeSpan& span);
  static bool IsToday(const DateTime& des, std::optional<DateTime> res = std::nullopt);
};
