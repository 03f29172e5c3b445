// The device's wall clock: the one time source that levels and the daily features (check-in, the
// limited-time offer, the Christmas invitation, reminders) read, through DateTime::Now.
// It is the system clock unless set; a set clock runs on with unscaled game time from the moment it
// was set (so headless runs stay deterministic), or stands still when set frozen (unit tests).
#pragma once

#include <cstdint>

class DeviceClock {
 public:
  // Milliseconds since 1970-01-01 00:00 UTC.
  static int64_t NowUnixMs();
  // Sets the clock to this instant; it runs on with game time unless `runOn` is false.
  static void Set(int64_t unixMs, bool runOn = true);
  // Back to the system clock (also on a world reset).
  static void Clear();
  static bool isSet();
};
