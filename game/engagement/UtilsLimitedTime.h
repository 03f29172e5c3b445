// The daily one-hour window of the limited-time offer: it starts with the first call of a UTC day.
#pragma once

#include <cstdint>
#include <string>

class UtilsLimitedTime {
 public:
  static constexpr const char* DateKey = "UtilsLimitedTime_KEY";
  static constexpr const char* TimestampKey = "LimitedTime_timestamp";
  // 1970-01-01 00:00:00 UTC, the origin of the stored timestamps.
  static constexpr int64_t _baseTime = 0;
  static constexpr int _sec = 3599;

  // Seconds left in today's window; negative once it has run out. Never more than _sec.
  static int LimitedTime();
  // "00:MM:SS" with whole minutes and the remaining seconds; nothing below zero.
  static std::string CountdownText(int seconds);
};
