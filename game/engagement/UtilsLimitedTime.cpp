#include "game/engagement/UtilsLimitedTime.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "game/engagement/EngagementTime.h"

int UtilsLimitedTime::LimitedTime() {
  int64_t now = EngagementTime::Now() - _baseTime;
  std::string today = EngagementTime::ShortDate(now, true);
  bool hasStart = zn::Prefs::HasKey(TimestampKey);
  int64_t start = zn::Prefs::GetInt64(TimestampKey, 0);
  if (zn::Prefs::GetString(DateKey) != today) {
    // A new date text starts a new window, unless the stored window began on this UTC day or a later
    // one: then only the date format changed or the clock went back, and the day's window stands.
    bool sameOrLaterDay = hasStart && start > 0 &&
                          EngagementTime::DayIndex(start, true) >= EngagementTime::DayIndex(now, true);
    zn::Prefs::SetString(DateKey, today);
    if (!sameOrLaterDay) {
      zn::Prefs::SetInt64(TimestampKey, now);
      return _sec;
    }
  }
  // A window stored for a later UTC day (clock set back across midnight) has been had: it is over.
  // A start later today (clock set back a little, damaged value) still leaves at most one window.
  if (EngagementTime::DayIndex(start, true) > EngagementTime::DayIndex(now, true)) return -1;
  return int(std::clamp<int64_t>(start + _sec - now, INT_MIN, _sec));
}

std::string UtilsLimitedTime::CountdownText(int seconds) {
  if (seconds < 0) seconds = 0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "00:%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}
