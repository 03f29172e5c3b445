/*
 * Converts between instants, held as Unix milliseconds, and calendar fields, and formats or parses
 * them by patterns of repeated letters. ToString takes the fields of the local or UTC clock and
 * replaces each run of a letter with text. ParseExact walks the same kind of pattern over the
 * input, gathers fields and lets FromCivil check the ranges and build the instant. Both expand the
 * short patterns first and share the name tables, so a change to a letter's meaning has to be made
 * in both. Local offsets come from the platform's time zone data.
 */
#include "game/framework/time/DateTime.h"

#include <cstdio>
#include <ctime>
#include <limits>

#include "game/framework/time/DeviceClock.h"

namespace {

const char* kMonths[] = {"January", "February", "March", "April", "May", "June", "July",
                         "August", "September", "October", "November", "December"};
const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Rounds down, where C++ division rounds toward zero. One millisecond before 1970 gives day -1,
// not 0, and so leaves 23:59:59.999 as the time of day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Counts years from March, so a leap day is the last day of its year and shifts no month after
  // it.
  y -= m <= 2;
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 0, 31,
  // 61, 92 and so on.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the year is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

CivilTime CivilFromMs(int64_t ms) {
  int64_t days = FloorDiv(ms, 86400000);
  int64_t rest = ms - days * 86400000;
  int64_t z = days + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the last day of an era, doe 146096, it
  // gives (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year too
  // many.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  CivilTime c;
  c.day = int(doy - (153 * mp + 2) / 5 + 1);
  c.month = int(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so they get the year back here.
  c.year = int(yoe + era * 400 + (c.month <= 2));
  c.hour = int(rest / 3600000);
  c.minute = int(rest / 60000 % 60);
  c.second = int(rest / 1000 % 60);
  c.millisecond = int(rest % 1000);
  c.weekday = int(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return c;
}

// The month must be 1 to 12, as it indexes the table. FromCivil tests the month before it calls
// this.
int DaysInMonth(int y, int m) {
  static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : d[m - 1];
}

// Seconds east of UTC at that instant, daylight saving included; 0 when the platform cannot
// convert the time.
int64_t LocalOffsetAt(int64_t unixMs) {
  time_t t = time_t(FloorDiv(unixMs, 1000));
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

// Pads with zeros but never cuts: 7 at width 2 gives 07, 2024 at width 3 stays 2024.
std::string Pad(int64_t v, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
  return buf;
}

bool StartsWithNoCase(const std::string& s, size_t pos, const std::string& word) {
  if (pos + word.size() > s.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[pos + i])) != std::tolower(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

// These one-letter patterns are whole formats, so a lone s does not mean seconds. GMT is quoted
// because its M would otherwise be read as a month.
std::string Expand(const std::string& format) {
  if (format == "r" || format == "R") return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
  if (format == "s") return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
  return format;
}

size_t RunLength(const std::string& f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c, Kind kind) {
  if (c.year < 1 || c.year > 9999 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > DaysInMonth(c.year, c.month) ||
      c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59 ||
      c.millisecond < 0 || c.millisecond > 999)
    return std::nullopt;
  int64_t clock = (DaysFromCivil(c.year, c.month, c.day) * 86400 + c.hour * 3600 + c.minute * 60 + c.second) * 1000 +
                  c.millisecond;
  if (kind == Kind::Utc) return FromUnixMs(clock, kind);
  // Local clock to instant: guess with the offset there, then correct once (zone changes).
  int64_t guess = clock - LocalOffsetAt(clock) * 1000;
  // The second pass matters near a change. Where the offset goes from +1 to +2 hours at 01:00 UTC,
  // a local 01:30 is first looked up as 01:30 UTC and gets +2, which gives 23:30 the day before;
  // the offset there is +1, so the result is 00:30 UTC.
  guess = clock - LocalOffsetAt(guess) * 1000;
  return FromUnixMs(guess, kind);
}

DateTime DateTime::Now() { return FromUnixMs(DeviceClock::NowUnixMs(), Kind::Local); }

DateTime DateTime::UtcNow() { return Now().ToUniversalTime(); }

DateTime DateTime::MinValue() { return FromUnixMs(DaysFromCivil(1, 1, 1) * 86400000, Kind::Unspecified); }

// Unspecified counts as local time, as it does in FromCivil.
int64_t DateTime::OffsetSeconds() const { return kind_ == Kind::Utc ? 0 : LocalOffsetAt(unixMs_); }

CivilTime DateTime::Fields() const { return CivilFromMs(ClockMs()); }

std::string DateTime::ToString(const std::string& fmt) const {
  std::string f = Expand(fmt);
  CivilTime c = Fields();
  int64_t off = OffsetSeconds();
  std::string out;
  for (size_t i = 0; i < f.size();) {
    char ch = f[i];
    size_t n = RunLength(f, i);
    switch (ch) {
      case 'y': out += n <= 2 ? Pad(c.year % 100, int(n)) : Pad(c.year, int(n)); break;
      case 'M': out += n >= 4 ? kMonths[c.month - 1] : n == 3 ? std::string(kMonths[c.month - 1], 3) : Pad(c.month, int(n)); break;
      case 'd': out += n >= 4 ? kDays[c.weekday] : n == 3 ? std::string(kDays[c.weekday], 3) : Pad(c.day, int(n)); break;
      case 'H': out += Pad(c.hour, int(std::min<size_t>(n, 2))); break;
      // Hours 0 and 12 both print as 12, and 13 prints as 1.
      case 'h': out += Pad(c.hour % 12 == 0 ? 12 : c.hour % 12, int(std::min<size_t>(n, 2))); break;
      case 'm': out += Pad(c.minute, int(std::min<size_t>(n, 2))); break;
      case 's': out += Pad(c.second, int(std::min<size_t>(n, 2))); break;
      case 'f': case 'F': {
        // Only milliseconds are known, so further digits are zeros: 45 ms becomes 0450000, of
        // which fff takes 045. At most seven digits are printed.
        std::string ms = Pad(c.millisecond, 3);
        ms.append(4, '0');
        out += ms.substr(0, std::min<size_t>(n, 7));
        break;
      }
      case 't': out += n == 1 ? std::string(1, c.hour < 12 ? 'A' : 'P') : std::string(c.hour < 12 ? "AM" : "PM"); break;
      // For an offset of 19800 seconds, z gives +5, zz gives +05 and zzz gives +05:30.
      case 'z': {
        int64_t a = off < 0 ? -off : off;
        out += off < 0 ? '-' : '+';
        if (n == 1) out += std::to_string(a / 3600);
        else out += Pad(a / 3600, 2);
        if (n >= 3) {
          out += ':';
          out += Pad(a / 60 % 60, 2);
        }
        break;
      }
      case '\'': case '"': {
        // A quote that is never closed copies the rest of the pattern; ParseExact rejects such a
        // pattern instead.
        size_t end = f.find(ch, i + 1);
        out += f.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        i = end == std::string::npos ? f.size() : end + 1;
        continue;
      }
      case '\\':
        if (i + 1 < f.size()) out += f[i + 1];
        // Steps by two and not by the run length, so that a doubled backslash prints one
        // backslash.
        i += 2;
        continue;
      default: out.append(n, ch); break;
    }
    i += n;
  }
  return out;
}

// Gives no value unless the whole text matches the whole pattern and the fields form a real date.
std::optional<DateTime> DateTime::ParseExact(const std::string& s, const std::string& fmt) {
  std::string f = Expand(fmt);
  CivilTime c;
  c.year = 1;  // a format without a date part reads as 0001-01-01
  int weekday = -1, pm = -1, hour12 = -1;
  bool zoned = false;
  int64_t offset = 0;
  size_t p = 0;
  // Reads as many digits as it can up to maxN. With fewer than minN it fails and leaves both p and
  // out as they were.
  auto digits = [&](size_t minN, size_t maxN, int& out) {
    size_t k = 0;
    int v = 0;
    while (k < maxN && p + k < s.size() && std::isdigit(static_cast<unsigned char>(s[p + k]))) {
      // A field too long for an int is no date part (and must not overflow).
      if (v > (std::numeric_limits<int>::max() - 9) / 10) return false;
      v = v * 10 + (s[p + k++] - '0');
    }
    if (k < minN) return false;
    p += k;
    out = v;
    return true;
  };
  for (size_t i = 0; i < f.size();) {
    char ch = f[i];
    size_t n = RunLength(f, i);
    bool ok = true;
    switch (ch) {
      case 'y':
        if (n <= 2) {
          int y = 0;
          ok = digits(n, 2, y);
          // Two-digit years split at 30: 29 reads as 2029 and 30 as 1930.
          c.year = y < 30 ? 2000 + y : 1900 + y;
        } else {
          ok = digits(n, std::max<size_t>(n, 4), c.year);
        }
        break;
      case 'M': case 'd':
        if (n >= 3) {
          ok = false;
          const char** names = ch == 'M' ? kMonths : kDays;
          int count = ch == 'M' ? 12 : 7;
          for (int k = 0; k < count && !ok; ++k) {
            std::string name = n == 3 ? std::string(names[k], 3) : names[k];
            if (StartsWithNoCase(s, p, name)) {
              p += name.size();
              (ch == 'M' ? c.month : weekday) = ch == 'M' ? k + 1 : k;
              ok = true;
            }
          }
        } else {
          ok = digits(n, 2, ch == 'M' ? c.month : c.day);
        }
        break;
      // A single letter takes one or two digits and is greedy: Hmm on 930 reads hour 93, finds one
      // digit left for the minutes and fails.
      case 'H': ok = digits(std::min<size_t>(n, 2), 2, c.hour); break;
      case 'h': ok = digits(std::min<size_t>(n, 2), 2, hour12); break;
      case 'm': ok = digits(std::min<size_t>(n, 2), 2, c.minute); break;
      case 's': ok = digits(std::min<size_t>(n, 2), 2, c.second); break;
      case 'f': case 'F': {
        int v = 0;
        size_t start = p;
        ok = digits(n, n, v);
        if (ok) {
          std::string frac = s.substr(start, n);
          frac.append(3, '0');
          // Extra digits are cut, not rounded: 5 gives 500 ms and 1234567 gives 123 ms.
          c.millisecond = std::stoi(frac.substr(0, 3));
        }
        break;
      }
      case 't':
        if (StartsWithNoCase(s, p, n == 1 ? "A" : "AM")) { pm = 0; p += n == 1 ? 1 : 2; }
        else if (StartsWithNoCase(s, p, n == 1 ? "P" : "PM")) { pm = 1; p += n == 1 ? 1 : 2; }
        else ok = false;
        break;
      case 'z': {
        if (p >= s.size() || (s[p] != '+' && s[p] != '-')) { ok = false; break; }
        int sign = s[p++] == '-' ? -1 : 1;
        int hh = 0, mm = 0;
        // Accepts +5, +05:30 and +0530; the minutes are optional, but need two digits when
        // present.
        ok = digits(1, 2, hh);
        if (ok && p < s.size() && s[p] == ':') { ++p; ok = digits(2, 2, mm); }
        else if (ok && p + 1 < s.size() && std::isdigit(static_cast<unsigned char>(s[p]))) ok = digits(2, 2, mm);
        ok = ok && hh <= 14 && mm <= 59;
        zoned = true;
        offset = sign * (hh * 3600 + mm * 60);
        break;
      }
      case '\'': case '"': {
        size_t end = f.find(ch, i + 1);
        if (end == std::string::npos) return std::nullopt;
        std::string lit = f.substr(i + 1, end - i - 1);
        if (s.compare(p, lit.size(), lit) != 0) return std::nullopt;
        p += lit.size();
        // A quoted GMT in the pattern marks the result as UTC, which is how the r format gets its
        // zone.
        if (lit == "GMT") { zoned = true; offset = 0; }
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 >= f.size() || p >= s.size() || s[p] != f[i + 1]) return std::nullopt;
        ++p;
        i += 2;
        continue;
      default:
        for (size_t k = 0; k < n && ok; ++k) ok = p < s.size() && s[p++] == ch;
        break;
    }
    if (!ok) return std::nullopt;
    i += n;
  }
  if (p != s.size()) return std::nullopt;
  if (hour12 >= 0) {
    if (hour12 < 1 || hour12 > 12) return std::nullopt;
    // 12 AM becomes hour 0, 12 PM becomes 12 and 1 PM becomes 13. Without a marker, 12 reads as 0.
    c.hour = hour12 % 12 + (pm == 1 ? 12 : 0);
  } else if (pm == 1 && c.hour < 12) {
    c.hour += 12;
  }
  // Read as UTC first, so the weekday is compared with the date as written, before any zone shifts
  // it.
  auto clock = FromCivil(c, Kind::Utc);
  if (!clock) return std::nullopt;
  if (weekday >= 0 && clock->Fields().weekday != weekday) return std::nullopt;
  // The offset is taken off to reach UTC: 10:00 at +05:30 is 04:30 UTC.
  if (zoned) return FromUnixMs(clock->unixMs() - offset * 1000, Kind::Utc);
  return FromCivil(c, Kind::Unspecified);
}
