// The Christmas invitation rule: during the season (1 December to 6 January), at most once a day.
#pragma once

#include <array>
#include <functional>

struct ChristmasInvitationRule {
  static constexpr const char* kShowChristTimeKey = "ShowChristTimeKey";
  static constexpr const char* kShowChristFirstTimeKey = "ShowChristFirstTimeKey";
  static bool InSeason(int month, int day) { return month == 12 || (month == 1 && day <= 6); }
  // Reads and writes "ShowChristTimeKey" / "ShowChristFirstTimeKey"; true when the popup is due that day.
  static bool Due(int year, int month, int day);
  // Due on today's local date.
  static bool DueToday();
  // Today's local date as year, month, day (tests set it).
  static inline std::function<std::array<int, 3>()> today;
};
