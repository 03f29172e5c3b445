// The clock and date texts of the daily features (check-in, limited-time window). The clock is the
// device clock (DeviceClock: set by tests and scripts); date texts use the user's locale short date form.
#pragma once

#include <cstdint>
#include <string>

class EngagementTime {
 public:
  // Seconds since 1970-01-01 00:00 UTC by the device clock.
  static int64_t Now();

  // The short date text ("%x") of a moment, as a local date or as the UTC date.
  static std::string ShortDate(int64_t unixSeconds, bool utc);
  // Days since 1970-01-01 of the moment's local (or UTC) calendar date.
  static int64_t DayIndex(int64_t unixSeconds, bool utc);

  // The locale whose date form is used: "" = the user's environment (LC_ALL, LC_TIME, LANG), falling
  // back to "C" when that locale is not installed.
  static void SetLocale(const std::string& name);
};
