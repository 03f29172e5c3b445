/*
 * Turns the device clock into whole seconds, calendar day numbers and short date texts. DayIndex
 * and ShortDate both split the moment into calendar fields through Civil; one then counts days,
 * the other formats with a locale shared by the whole process. When the split fails they return 0
 * and an empty text.
 */
#include "game/engagement/EngagementTime.h"

#include <locale.h>
#include <time.h>

#include "game/framework/time/DeviceClock.h"

namespace {

struct DateLocale {
  locale_t loc = nullptr;
  ~DateLocale() {
    if (loc) freelocale(loc);
  }
  void Set(const std::string& name) {
    if (loc) freelocale(loc);
    // Only LC_TIME, and only for our own calls: the process locale (and so number parsing) stays "C".
    loc = newlocale(LC_TIME_MASK, name.c_str(), nullptr);
    if (!loc) loc = newlocale(LC_TIME_MASK, "C", nullptr);
  }
  locale_t Get() {
    // Without an earlier SetLocale, the first use takes the user's environment.
    if (!loc) Set("");
    return loc;
  }
};

DateLocale& Locale() {
  static DateLocale l;
  return l;
}

bool Civil(int64_t unixSeconds, bool utc, tm& out) {
  time_t t = time_t(unixSeconds);
  return utc ? gmtime_r(&t, &out) != nullptr : localtime_r(&t, &out) != nullptr;
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day falls at the year's end. 1970-01-01 becomes year
  // 1969, era 4, yoe 369, doy 306, and the sum comes to 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

}  // namespace

int64_t EngagementTime::Now() {
  int64_t ms = DeviceClock::NowUnixMs();
  // Rounds down before 1970 too: -1 ms gives -1, where plain division would give 0.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

std::string EngagementTime::ShortDate(int64_t unixSeconds, bool utc) {
  tm c{};
  if (!Civil(unixSeconds, utc, c)) return {};
  char buf[128];
  size_t n = strftime_l(buf, sizeof buf, "%x", &c, Locale().Get());
  return std::string(buf, n);
}

int64_t EngagementTime::DayIndex(int64_t unixSeconds, bool utc) {
  tm c{};
  if (!Civil(unixSeconds, utc, c)) return 0;
  return DaysFromCivil(int64_t(c.tm_year) + 1900, unsigned(c.tm_mon + 1), unsigned(c.tm_mday));
}

void EngagementTime::SetLocale(const std::string& name) { Locale().Set(name); }
