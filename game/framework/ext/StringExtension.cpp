/*
 * Formats, parses, compares, cuts and splits texts. Formatting has two layers: Format calls
 * TryFormat, which walks the format string once and passes each item's pattern to
 * FormatArg::ToString, and a nullopt from either layer makes Format return its input unchanged.
 * Numbers are read with from_chars, and the conversions to int and float accept a text only when
 * nothing but surrounding spaces is left over. Case changes work byte by byte, while Reverse, Cut,
 * CutLast and HasChinese first divide the text into UTF-8 sequences. No function here keeps state
 * between calls, so they can be called in any order.
 */
#include "game/framework/ext/StringExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
// GCC 12 reports a false maybe-uninitialized inside <regex> under the sanitizers.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>

#include "engine/core/CharConv.h"
#include "game/framework/log/Log.h"

namespace {

// Appends a UTF-8 decoded code point list.
std::vector<std::string> CodePoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The high bits of the lead byte give the sequence length: 0xE4 >> 4 is 0xE, so three bytes. A
    // stray continuation byte or invalid lead counts as one byte, which keeps the loop moving.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is shortened to what is left, so joining the
    // pieces always gives back the input.
    n = std::min(n, s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// The clamp to 99 decimals keeps the result inside the buffer: the largest double has 309 whole
// digits, and with sign, point and 99 decimals that is 410 characters.
std::string FixedText(double v, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", std::clamp(decimals, 0, 99), v);
  // With two decimals -0.001 prints as "-0.00"; holding nothing but '-', '0' and '.', it loses its
  // sign below. "-0.01" keeps it.
  std::string s = buf;
  // "-0" reads as "0" in the formatter we follow.
  if (s.starts_with("-") && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// Being a template keeps a float a float: to_chars then writes the fewest digits that read back as
// the same float, so 0.1f gives "0.1" and not the longer digits of its double value.
template <class T>
std::string Shortest(T v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Reads the digits after a format letter. An empty text gives -1, meaning no count was written, so
// that "F" can be told from "F0"; "F2x" or a negative count fails.
bool ParseCount(std::string_view s, int& out) {
  if (s.empty()) { out = -1; return true; }
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out >= 0;
}

}  // namespace

std::optional<std::string> FormatArg::ToString(std::string_view pattern) const {
  const bool isInt = kind_ == Kind::Signed || kind_ == Kind::Unsigned;
  const bool isReal = kind_ == Kind::Double || kind_ == Kind::Float;
  // Called only once the kind is known to be a number, so the default case stands for Double.
  // Integers beyond 2^53 may lose their low digits here.
  auto asDouble = [&]() -> double {
    switch (kind_) {
      case Kind::Signed: return double(i_);
      case Kind::Unsigned: return double(u_);
      case Kind::Float: return double(f_);
      default: return d_;
    }
  };
  auto plain = [&]() -> std::string {
    switch (kind_) {
      case Kind::Signed: return std::to_string(i_);
      case Kind::Unsigned: return std::to_string(u_);
      case Kind::Double: return Shortest(d_);
      case Kind::Float: return Shortest(f_);
      case Kind::Bool: return b_ ? "True" : "False";
      case Kind::Text: break;
    }
    return s_;
  };
  if (pattern.empty()) return plain();
  if (!isInt && !isReal) return plain();  // texts and booleans ignore number formats
  char kind = pattern[0];
  // N shares the path of F, so no group separators are written. Without a count both use two
  // decimals.
  if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
    int n = 0;
    if (!ParseCount(pattern.substr(1), n)) return std::nullopt;
    return FixedText(asDouble(), n < 0 ? 2 : n);
  }
  // Works on the integer's own digits rather than on a double, so 64-bit values stay exact. Real
  // numbers are refused.
  if (kind == 'D' || kind == 'd') {
    if (!isInt) return std::nullopt;
    int n = 0;
    if (!ParseCount(pattern.substr(1), n)) return std::nullopt;
    std::string digits = plain();
    // The sign is set aside while padding, so the zeros land behind it: -5 with "D3" gives "-005".
    bool neg = digits.starts_with("-");
    if (neg) digits.erase(0, 1);
    if (n > 0 && int(digits.size()) < n) digits.insert(0, size_t(n) - digits.size(), '0');
    return neg ? "-" + digits : digits;
  }
  if (pattern.find_first_not_of("0.#") == std::string_view::npos) {
    // Custom zero pattern: "00" pads the whole part, "0.00" fixes the decimals.
    auto dot = pattern.find('.');
    // Without a dot, npos as the length takes the whole pattern. "00.0" gives a minimum of two
    // whole digits and one decimal, so 7.25 keeps one decimal and is padded to two whole digits.
    std::string_view whole = pattern.substr(0, dot);
    int minWhole = int(std::count(whole.begin(), whole.end(), '0'));
    int decimals = dot == std::string_view::npos ? 0 : int(pattern.size() - dot - 1);
    std::string s = FixedText(asDouble(), decimals);
    bool neg = s.starts_with("-");
    if (neg) s.erase(0, 1);
    // Only the digits before the point count towards the padding; -7 with "000" becomes "-007".
    size_t wholeLen = s.find('.') == std::string::npos ? s.size() : s.find('.');
    if (int(wholeLen) < minWhole) s.insert(0, size_t(minWhole) - wholeLen, '0');
    // A whole part without any '0' hides a lone leading zero: 0.5 with "#.00" is first "0.50",
    // then ".50".
    if (minWhole == 0 && s.starts_with("0") && s.size() > 1 && s[1] == '.') s.erase(0, 1);
    return neg ? "-" + s : s;
  }
  return std::nullopt;
}

std::optional<std::string> StringExtension::TryFormat(std::string_view f, const FormatArgs& args) {
  std::string out;
  out.reserve(f.size() + 16);
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    // Outside an item a closing brace is valid only when doubled. "{{{0}}}" with 5 gives "{5}":
    // the first pair, the item, then the last pair.
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}') { out += '}'; ++i; continue; }
      return std::nullopt;
    }
    if (c != '{') { out += c; continue; }
    if (i + 1 < f.size() && f[i + 1] == '{') { out += '{'; ++i; continue; }
    // The first closing brace ends the item, so a pattern cannot contain one.
    size_t close = f.find('}', i);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view item = f.substr(i + 1, close - i - 1);
    std::string_view pattern;
    // The pattern is split off before the alignment, so a comma inside it is not mistaken for one.
    // "{0,6:F1}" yields pattern "F1", then alignment 6, then index 0.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      pattern = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int alignment = 0;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      std::string_view a = item.substr(comma + 1);
      auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
      if (r.ec != std::errc()) return std::nullopt;
      item = item.substr(0, comma);
    }
    size_t index = 0;
    auto r = std::from_chars(item.data(), item.data() + item.size(), index);
    // The index must fill the rest of the item, so "{}", "{name}" and "{0 }" all fail, as does an
    // index past the arguments.
    if (item.empty() || r.ec != std::errc() || r.ptr != item.data() + item.size() || index >= args.size())
      return std::nullopt;
    auto text = args[index].ToString(pattern);
    if (!text) return std::nullopt;
    // Positive alignment pads on the left, negative on the right: 42 with "{0,5}" gets three
    // blanks before it. The width counts bytes, not characters, and longer text is never cut.
    size_t width = size_t(std::abs(alignment));
    if (text->size() < width) {
      if (alignment > 0) text->insert(0, width - text->size(), ' ');
      else text->append(width - text->size(), ' ');
    }
    out += *text;
    // The loop's own increment then steps past the closing brace.
    i = close;
  }
  return out;
}

// With no arguments the text isn't parsed at all, so doubled braces stay doubled.
std::string StringExtension::Format(const std::string& self, const FormatArgs& args) {
  if (self.empty() || args.empty()) return self;
  auto r = TryFormat(self, args);
  return r ? *r : self;
}

std::string StringExtension::UppercaseFirst(const std::string& s) {
  if (s.empty()) return s;
  std::string r = s;
  // The cast matters here and in the other case conversions: a negative char passed to toupper or
  // tolower is undefined behaviour.
  r[0] = char(std::toupper(static_cast<unsigned char>(r[0])));
  return r;
}

std::string StringExtension::LowercaseFirst(const std::string& s) {
  if (s.empty()) return s;
  std::string r = s;
  r[0] = char(std::tolower(static_cast<unsigned char>(r[0])));
  return r;
}

// The by-value parameter is the working copy, so the caller's text stays as it was.
std::string StringExtension::ToLower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool StringExtension::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return ToLower(std::string(a)) == ToLower(std::string(b));
}
bool StringExtension::StartsWithIgnoreCase(std::string_view self, std::string_view prefix) {
  return ToLower(std::string(self)).starts_with(ToLower(std::string(prefix)));
}
bool StringExtension::EndsWithIgnoreCase(std::string_view self, std::string_view suffix) {
  return ToLower(std::string(self)).ends_with(ToLower(std::string(suffix)));
}

void StringExtension::ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  // An empty search text matches at every position, and with an empty replacement the loop would
  // never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so replacing "a" with "aa" doesn't match its own
  // output again.
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
    s.replace(pos, from.size(), to);
}

std::string StringExtension::ReplaceIgnoreCase(const std::string& self, const std::string& oldValue,
                                               const std::string& newValue) {
  std::string r = self;
  std::string upper = oldValue;
  for (auto& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
  ReplaceAll(r, ToLower(oldValue), newValue);
  ReplaceAll(r, upper, newValue);
  return r;
}

int StringExtension::ToInt(const std::string& self, int defaultValue) {
  int v = 0;
  size_t b = self.find_first_not_of(' ');
  if (b == std::string::npos) return defaultValue;
  size_t e = self.find_last_not_of(' ') + 1;
  const char* first = self.data() + b;
  // from_chars takes a minus sign but no plus sign, so the plus is skipped by hand.
  if (*first == '+') ++first;
  auto r = std::from_chars(first, self.data() + e, v);
  // The error code catches missing digits and overflow; the pointer check catches leftovers, as in
  // "12x". Either one gives the default.
  return r.ec == std::errc() && r.ptr == self.data() + e ? v : defaultValue;
}

float StringExtension::ToFloat(const std::string& self, float defaultValue) {
  float v = 0;
  size_t b = self.find_first_not_of(' ');
  if (b == std::string::npos) return defaultValue;
  size_t e = self.find_last_not_of(' ') + 1;
  auto r = std::from_chars(self.data() + b, self.data() + e, v);
  return r.ec == std::errc() && r.ptr == self.data() + e ? v : defaultValue;
}

// Reverses whole UTF-8 sequences, keeping the bytes inside each in order; reversing single bytes
// would break multi-byte characters.
std::string StringExtension::Reverse(const std::string& self) {
  auto cps = CodePoints(self);
  std::string r;
  for (auto it = cps.rbegin(); it != cps.rend(); ++it) r += *it;
  return r;
}

// Finds the pattern anywhere in the text, so a full match needs anchors. An invalid pattern counts
// as no match. The expression is compiled anew on every call.
bool StringExtension::Match(const std::string& self, const std::string& pattern) {
  try {
    return std::regex_search(self, std::regex(pattern));
  } catch (const std::regex_error&) {
    return false;
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::string StringExtension::RemoveString(std::string self, const std::vector<std::string>& targets) {
  // Targets are removed in list order, each from the result of the one before: taking "b" and then
  // "ac" out of "abc" leaves nothing.
  for (auto& t : targets) ReplaceAll(self, t, "");
  return self;
}

std::string StringExtension::Cut(const std::string& self, int length) {
  if (self.empty() || length < 0) return {};
  auto cps = CodePoints(self);
  std::string r;
  for (int i = 0; i < length && i < int(cps.size()); ++i) r += cps[size_t(i)];
  return r;
}

std::string StringExtension::CutLast(const std::string& self, int length) {
  if (self.empty() || length < 0) return {};
  auto cps = CodePoints(self);
  std::string r;
  // Comparing before subtracting avoids unsigned wrap-around. With five characters, length 2
  // starts at 3 and length 9 starts at 0, giving the whole text.
  size_t start = cps.size() > size_t(length) ? cps.size() - size_t(length) : 0;
  for (size_t i = start; i < cps.size(); ++i) r += cps[i];
  return r;
}

bool StringExtension::HasChinese(const std::string& self) {
  for (auto& cp : CodePoints(self)) {
    // The tested range is encoded in exactly three bytes, so other lengths can be skipped.
    if (cp.size() != 3) continue;
    auto b = [&](int i) { return static_cast<unsigned char>(cp[size_t(i)]); };
    // Joins the 4, 6 and 6 payload bits: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D.
    uint32_t v = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    if (v >= 0x4E00 && v <= 0x9FA5) return true;
  }
  return false;
}

std::vector<std::string> StringExtension::Split(const std::string& self, char separator, bool removeEmpty) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t pos = self.find(separator, start);
    std::string part = self.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    if (!(removeEmpty && part.empty())) out.push_back(std::move(part));
    if (pos == std::string::npos) break;
    // After a trailing separator start equals the text's size, where substr still gives an empty
    // part: "a," splits into "a" and "".
    start = pos + 1;
  }
  return out;
}

std::vector<std::string> StringExtension::Split(const std::string& self, std::string_view separators, bool removeEmpty) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    // With no separators the whole text becomes one part.
    size_t pos = separators.empty() ? std::string::npos : self.find_first_of(separators, start);
    std::string part = self.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    if (!(removeEmpty && part.empty())) out.push_back(std::move(part));
    if (pos == std::string::npos) break;
    start = pos + 1;
  }
  return out;
}

namespace {
template <class N>
bool ParseNumber(const std::string& text, N& out) {
  size_t b = text.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(' ') + 1;
  const char* first = text.data() + b;
  if (*first == '+') ++first;
  // Parsing goes into a local, so a failed call leaves the caller's value untouched.
  N v{};
  auto r = std::from_chars(first, text.data() + e, v);
  if (r.ec != std::errc() || r.ptr != text.data() + e) return false;
  out = v;
  return true;
}
}  // namespace

bool StringExtension::TryParse(const std::string& text, int& out) { return ParseNumber(text, out); }
bool StringExtension::TryParse(const std::string& text, long long& out) { return ParseNumber(text, out); }
bool StringExtension::TryParse(const std::string& text, float& out) { return ParseNumber(text, out); }
bool StringExtension::TryParse(const std::string& text, double& out) { return ParseNumber(text, out); }
bool StringExtension::TryParse(const std::string& text, bool& out) {
  // Only the two words are accepted; "1" or "yes" fails and leaves out unchanged.
  std::string t = ToLower(text);
  size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  t = t.substr(b, t.find_last_not_of(' ') + 1 - b);
  if (t == "true" || t == "false") {
    out = t == "true";
    return true;
  }
  return false;
}

void StringExtension::WarnNotConvertible(const std::string& part) {
  Log::W("StringExtension", "SplitTo: \"{0}\" cannot be converted", part);
}

DateTime StringExtension::ToDateTime(const std::string& self, const DateTime& defaultValue) {
  static const char* const kFormats[] = {
      "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd'T'HH:mm:sszzz", "yyyy-MM-dd'T'HH:mm:ss'Z'",
      "yyyy-MM-dd HH:mm",    "yyyy-MM-dd",            "yyyy/MM/dd HH:mm:ss",       "yyyy/MM/dd HH:mm",
      "yyyy/MM/dd",          "yyyy/M/d H:mm:ss",      "yyyy/M/d",                  "r",
  };
  size_t b = self.find_first_not_of(' ');
  if (b == std::string::npos) return defaultValue;
  // Holds at least one character because the blank case has returned, which the call to back()
  // below relies on.
  const std::string text = self.substr(b, self.find_last_not_of(' ') + 1 - b);
  // The formats are tried in order and the first one that parses decides the result.
  for (const char* f : kFormats) {
    if (auto d = DateTime::ParseExact(text, f)) {
      // A trailing 'Z' names UTC.
      if (text.back() == 'Z') return DateTime::FromUnixMs(d->ClockMs(), DateTime::Kind::Utc);
      return *d;
    }
  }
  return defaultValue;
}

// Unlike ToDateTime, passes the text on without trimming spaces.
bool StringExtension::IsDateTime(const std::string& self, const std::string& dateFormat) {
  return DateTime::ParseExact(self, dateFormat).has_value();
}
