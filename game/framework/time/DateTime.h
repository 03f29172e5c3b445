// A point in time with a kind, and custom-format printing and exact parsing of date texts.
// Format letters: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s f.. tt z zz zzz, quoted
// literals ('..' or ".."), \c, and the one-letter standard form "r" (RFC 1123).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int weekday = 4;  // 0 = Sunday
};

class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  DateTime() = default;
  static DateTime FromUnixMs(int64_t ms, Kind kind) { DateTime d; d.unixMs_ = ms; d.kind_ = kind; return d; }
  // Civil fields in UTC (Utc) or in the local zone (Local, Unspecified); nothing for invalid fields.
  static std::optional<DateTime> FromCivil(const CivilTime& c, Kind kind);
  static DateTime Now();     // local, by the device clock (DeviceClock)
  static DateTime UtcNow();
  static DateTime MinValue();  // 0001-01-01 00:00:00
  static DateTime UnixEpoch() { return FromUnixMs(0, Kind::Utc); }

  int64_t unixMs() const { return unixMs_; }
  Kind kind() const { return kind_; }
  DateTime ToUniversalTime() const { return FromUnixMs(unixMs_, Kind::Utc); }
  DateTime ToLocalTime() const { return FromUnixMs(unixMs_, Kind::Local); }
  DateTime SpecifyKind(Kind k) const { return FromUnixMs(unixMs_, k); }
  DateTime AddMilliseconds(int64_t ms) const { return FromUnixMs(unixMs_ + ms, kind_); }
  // Clock fields as this value shows them (UTC for Utc, the local zone otherwise).
  CivilTime Fields() const;
  // Offset of the shown clock from UTC in seconds (0 for Utc).
  int64_t OffsetSeconds() const;
  // Milliseconds of the shown clock since 1970-01-01 00:00 of the same clock.
  int64_t ClockMs() const { return unixMs_ + OffsetSeconds() * 1000; }
  bool operator==(const DateTime& o) const { return unixMs_ == o.unixMs_ && kind_ == o.kind_; }

  std::string ToString(const std::string& format) const;
  // Exact parse; a zone in the text (z.., or the literal 'GMT') makes the value a Utc instant.
  static std::optional<DateTime> ParseExact(const std::string& text, const std::string& format);

 private:
  int64_t unixMs_ = 0;
  Kind kind_ = Kind::Unspecified;
};

// Hours, minutes and seconds components of a span.
struct TimeSpan {
  int64_t totalSeconds = 0;
  int64_t Hours() const { return (totalSeconds / 3600) % 24; }
  int64_t Minutes() const { return (totalSeconds / 60) % 60; }
  int64_t Seconds() const { return totalSeconds % 60; }
  bool operator==(const TimeSpan&) const = default;
};
