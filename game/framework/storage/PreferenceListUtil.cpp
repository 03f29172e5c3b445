/*
 * Reads back lists and 64-bit numbers that the preference store keeps as plain text. List getters
 * split the stored text at a separator, which must be the one used when writing; nothing is
 * escaped, so an item that contains it comes back as several.
 */
#include "game/framework/storage/PreferenceListUtil.h"

#include <charconv>

#include "game/framework/log/Log.h"

namespace {
// Keeps empty parts, so the result has one part more than there are separators: "a,,b" gives "a",
// "" and "b".
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return out;
    start = at + 1;
  }
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

std::vector<std::string> PreferenceListUtil::GetStrings(const std::string& key) {
  std::string text = zn::Prefs::GetString(key);
  // Split would turn an empty text into one empty item, so the empty list is answered here.
  if (text.empty()) return {};
  return Split(text, split);
}

std::vector<int> PreferenceListUtil::GetInts(const std::string& key, char sep) {
  std::vector<int> out;
  std::string text = zn::Prefs::GetString(key);
  if (text.empty()) return out;
  for (const std::string& raw : Split(text, sep)) {
    std::string part = Trim(raw);
    int v = 0;
    const char* b = part.data();
    if (!part.empty() && part[0] == '+') ++b;
    auto [end, ec] = std::from_chars(b, part.data() + part.size(), v);
    // The number must fill the whole part: " 12 " is trimmed and gives 12, while "12x" stops at
    // the x and is logged and skipped, so the result can be shorter than the stored list.
    if (!part.empty() && ec == std::errc() && end == part.data() + part.size()) {
      out.push_back(v);
      continue;
    }
    const char* why = ec == std::errc::result_out_of_range ? "Value was either too large or too small for an Int32."
                                                           : "Input string was not in a correct format.";
    Log::E("PreferenceListUtil", part + " can not parse to int, error:" + why);
  }
  return out;
}

void PreferenceListUtil::SetLong(const std::string& key, int64_t value) { zn::Prefs::SetString(key, std::to_string(value)); }

int64_t PreferenceListUtil::GetLong(const std::string& key) {
  std::string text = Trim(zn::Prefs::GetString(key));
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A missing, damaged or out-of-range value reads as 0, the same as a stored 0.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  return v;
}
