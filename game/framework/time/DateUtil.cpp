/*
 * Turns loosely written date and time-span texts into values and back. GetDateTime lets
 * FixDateString scan the text for digit runs and passes the result to DateTime::ParseExact. Empty
 * or unusable input ends as defaultDateTime, the Unix epoch, so a caller can't tell a failed parse
 * from a real epoch date. No state is kept between calls.
 */
#include "game/framework/time/DateUtil.h"

#include <cstdio>
#include <vector>

// For a Local value at instant 0 in a UTC+8 zone the result is 28800000 without useUtc and 0 with
// it.
int64_t DateUtil::CurrentTimeMillis(std::optional<DateTime> dateTime, bool useUtc) {
  if (!dateTime) return DateTime::UtcNow().unixMs() - defaultDateTime().unixMs();
  // Without useUtc the value's own clock reading is measured, whatever its kind.
  return (useUtc ? dateTime->ToUniversalTime().unixMs() : dateTime->ClockMs()) - defaultDateTime().unixMs();
}

DateTime DateUtil::GetDateTime(const std::string& dateString, const std::string& format) {
  if (dateString.empty()) return defaultDateTime();
  std::string fixed = FixDateString(dateString);
  if (fixed.empty()) return defaultDateTime();
  auto parsed = DateTime::ParseExact(fixed, format.empty() ? defaultDateFormat : format);
  return parsed ? *parsed : defaultDateTime();
}

// Three to five numbers are rewritten in the default layout with the missing fields as 0: 2024/3/5
// becomes 2024-03-05 00:00:00. With six or seven the text comes back unchanged.
std::string DateUtil::FixDateString(const std::string& dateString) {
  int count = 0;
  auto info = getTimeInfoFromString(dateString, count);
  if (!info) return {};
  if (count == 6 || count == 7) return dateString;
  auto& n = *info;
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", n[0], n[1], n[2], n[3], n[4], n[5]);
  return buf;
}

std::optional<std::array<int, 7>> DateUtil::getTimeInfoFromString(const std::string& strTime, int& count) {
  std::array<int, 7> n{};
  count = 0;
  std::vector<std::string> runs;
  for (size_t i = 0; i < strTime.size();) {
    if (!std::isdigit(static_cast<unsigned char>(strTime[i]))) { ++i; continue; }
    size_t j = i;
    while (j < strTime.size() && std::isdigit(static_cast<unsigned char>(strTime[j]))) ++j;
    runs.push_back(strTime.substr(i, j - i));
    i = j;
  }
  for (size_t r = 0; r < runs.size() && count < 7; ++r) {
    const std::string& run = runs[r];
    // An unseparated first run is cut by position: 202403051430 gives 2024, 3, 5, 14, 30 and count
    // 5. Milliseconds need all 17 digits; one or two digits after the seconds are dropped.
    if (r == 0 && run.size() >= 8 && run.size() <= 17) {
      n[count++] = std::stoi(run.substr(0, 4));
      n[count++] = std::stoi(run.substr(4, 2));
      n[count++] = std::stoi(run.substr(6, 2));
      size_t pos = 8;
      // pos starts at 8 and moves only while two digits remain, so the unsigned subtraction can't
      // wrap.
      for (int k = 0; k < 3 && run.size() - pos >= 2; ++k, pos += 2) n[count++] = std::stoi(run.substr(pos, 2));
      if (count == 6 && run.size() - pos > 2) n[count++] = std::stoi(run.substr(pos));
      continue;
    }
    // Later runs hold at most 4 digits; longer first runs could not be read as a number either.
    if ((r > 0 && run.size() > 4) || run.size() > 9) return std::nullopt;
    n[count++] = std::stoi(run);
  }
  // Fields that were not read are 0 and pass. Month and day are not range-checked here.
  if (count < 3 || n[3] > 24 || n[4] > 60 || n[5] > 60) return std::nullopt;
  return n;
}

std::string DateUtil::GetDateString(const DateTime& dateTime, const std::string& format) {
  return dateTime.ToString(format.empty() ? defaultDateFormat : format);
}

TimeSpan DateUtil::GetTimeSpan(const std::string& timeSpanString) {
  if (timeSpanString.empty()) return {};
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t colon = timeSpanString.find(':', start);
    parts.push_back(timeSpanString.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 3) return {};
  int64_t v[3];
  for (int i = 0; i < 3; ++i) {
    const std::string& p = parts[size_t(i)];
    // At most nine digits keep stoll and the sum below in range.
    if (p.empty() || p.size() > 9) return {};
    for (char c : p)
      if (!std::isdigit(static_cast<unsigned char>(c))) return {};
    v[i] = std::stoll(p);
  }
  // Minutes and seconds may exceed 59: 00:90:00 gives 5400 seconds.
  return {v[0] * 3600 + v[1] * 60 + v[2]};
}

std::string DateUtil::GetTimeSpanString(const TimeSpan& span) {
  char buf[64];
  // Hours wraps at 24, so 90000 seconds print as 01:00:00.
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(span.Hours()),
                static_cast<long long>(span.Minutes()), static_cast<long long>(span.Seconds()));
  return buf;
}

bool DateUtil::IsToday(const DateTime& des, std::optional<DateTime> res) {
  DateTime other = res ? *res : DateTime::Now();
  return des.ToString("MM/dd/yyyy") == other.ToString("MM/dd/yyyy");
}
